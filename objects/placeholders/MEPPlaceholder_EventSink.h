#pragma once
// The one event sink of each placeholder object type: it recalculates the
// placeholder through its full wrapper, declares the type's extended
// properties and names the type's tool.
#include <cstdint>

#include "rvfc/RVParametricEventSink.h"

namespace Norvaskel {

class MEPPlaceholder_EventSink : public RVFC::RVParametric_EventSink {
public:
    MEPPlaceholder_EventSink(HostCallback* context, int32_t kind) : RVParametric_EventSink(context), m_kind(kind) {}

    int32_t OnRecalculate() override;
    int32_t OnInitExtendedProperties(int32_t objectCodeId) override;
    TXString GetToolUniversalName() override;

    int32_t GetKind() const { return m_kind; }

private:
    int32_t m_kind = 0;
};

class PipePlaceholder_EventSink final : public MEPPlaceholder_EventSink {
public:
    explicit PipePlaceholder_EventSink(HostCallback* context) : MEPPlaceholder_EventSink(context, 1) {}
};
class DuctPlaceholder_EventSink final : public MEPPlaceholder_EventSink {
public:
    explicit DuctPlaceholder_EventSink(HostCallback* context) : MEPPlaceholder_EventSink(context, 2) {}
};
class CableCarrierPlaceholder_EventSink final : public MEPPlaceholder_EventSink {
public:
    explicit CableCarrierPlaceholder_EventSink(HostCallback* context) : MEPPlaceholder_EventSink(context, 3) {}
};

}  // namespace Norvaskel
