#pragma once
// The event sink of the void object: a recalculation sizes and draws the void
// through its wrapper.
#include "rvfc/RVParametricEventSink.h"

namespace Norvaskel {

class Void_EventSink : public RVFC::RVParametric_EventSink {
public:
    explicit Void_EventSink(HostCallback* context) : RVParametric_EventSink(context) {}

    int32_t OnRecalculate() override;
    int32_t OnInitExtendedProperties(int32_t objectCodeId) override;
    int32_t OnObjectStateChange(const RVObjectStateEvent& event) override;
    // Voids have no tool of their own.
    TXString GetToolUniversalName() override { return TXString(); }
};

}  // namespace Norvaskel
