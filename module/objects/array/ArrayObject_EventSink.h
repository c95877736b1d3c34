#pragma once
// The event sink of the array object ("RV_Array"): a recalculation keeps the
// copies in step with the grid; the object type declares its extended
// properties; state changes are answered and nothing else.
#include "rvfc/RVParametricEventSink.h"

namespace Norvaskel {

class ArrayObject_EventSink : public RVFC::RVParametric_EventSink {
public:
    using RVParametric_EventSink::RVParametric_EventSink;

    int32_t OnRecalculate() override;
    int32_t OnInitExtendedProperties(int32_t objectCodeId) override;
    int32_t OnObjectStateChange(const RVObjectStateEvent& /*event*/) override { return 0; }
    // The module registers no tool of that name: arrays are made by
    // converting a selection.
    TXString GetToolUniversalName() override { return "tz_ArrayObject Tool"; }
};

}  // namespace Norvaskel
