#pragma once
// The event sink of the insulation and lining objects: a recalculation
// redraws the object from its parameters.
#include "rvfc/RVParametricEventSink.h"

namespace Norvaskel {

class LayerObject_EventSink final : public RVFC::RVParametric_EventSink {
public:
    using RVParametric_EventSink::RVParametric_EventSink;

    int32_t OnRecalculate() override;
    int32_t OnInitExtendedProperties(int32_t objectCodeId) override;
    int32_t OnObjectStateChange(const RVObjectStateEvent& event) override;

    int32_t LastStateKind() const { return m_lastStateKind; }

private:
    int32_t m_lastStateKind = -1;
};

}  // namespace Norvaskel
