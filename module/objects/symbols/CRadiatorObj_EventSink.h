#pragma once
// The events of "NK_Radiator": each recalculation draws the radiator anew
// through its wrapper; the style events take the fixed answers.
#include <cstdint>

#include "rvfc/RVParametricEventSink.h"

namespace Norvaskel {

class CRadiatorObj_EventSink : public RVFC::RVParametric_EventSink {
public:
    using RVParametric_EventSink::RVParametric_EventSink;

    int32_t OnRecalculate() override;
    int32_t OnInitExtendedProperties(int32_t objectCodeId) override;
    int32_t OnObjectStateChange(const RVObjectStateEvent& event) override;
    TXString GetToolUniversalName() override { return "tz_Radiator Tool"; }
    int32_t OnCreatePluginStyle(intptr_t argument) override;
    int32_t OnInitStyleParameters(RVHandle definition) override;
    int32_t OnEditPluginStyle(intptr_t argument) override;
    int32_t OnUpdatePluginStyleObject(intptr_t argument) override;
    int32_t OnStyleMessage64(intptr_t argument) override;
};

}  // namespace Norvaskel
