#pragma once
// The events of "NK_SymbolObject": its recalculation through the wrapper (a
// replica copies its master's contents), the label that keeps its place in
// the drawing when the object turns, a fresh number for a copy, and the
// replica layers taken over from a style.
#include <cstdint>

#include "rvfc/RVParametricEventSink.h"

namespace Norvaskel {

class SymbolObject_EventSink : public RVFC::RVParametric_EventSink {
public:
    using RVParametric_EventSink::RVParametric_EventSink;

    int32_t OnRecalculate() override;
    int32_t OnInitExtendedProperties(int32_t objectCodeId) override;
    int32_t OnObjectStateChange(const RVObjectStateEvent& event) override;
    TXString GetToolUniversalName() override { return "tz_SymbolObject Tool"; }
    int32_t OnCreatePluginStyle(intptr_t argument) override;
    int32_t OnInitStyleParameters(RVHandle definition) override;
    int32_t OnEditPluginStyle(intptr_t argument) override;
    int32_t OnUpdatePluginStyleObject(intptr_t argument) override;
    int32_t OnStyleMessage64(intptr_t argument) override;
};

}  // namespace Norvaskel
