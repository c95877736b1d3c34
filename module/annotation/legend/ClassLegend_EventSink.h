#pragma once
// The event sink of the class legend: a recalculation draws the legend; a
// legend whose class list follows its plug-in style takes the style's list
// when the host updates it from the style.
#include "ParametricTables.h"
#include "core/host/PluginStyles.h"
#include "rvfc/RVParametricEventSink.h"

namespace Norvaskel {

class ClassLegend_EventSink : public RVFC::RVParametric_EventSink {
public:
    using RVParametric_EventSink::RVParametric_EventSink;

    int32_t OnRecalculate() override;
    int32_t OnInitExtendedProperties(int32_t objectCodeId) override;
    TXString GetToolUniversalName() override { return "tz_ClassLegend Tool"; }
    int32_t OnCreatePluginStyle(intptr_t argument) override { return CreatePluginStyleResult(argument); }
    int32_t OnInitStyleParameters(RVHandle definition) override;
    int32_t OnEditPluginStyle(intptr_t argument) override { return EditPluginStyleResult(argument); }
    int32_t OnUpdatePluginStyleObject(intptr_t argument) override;
    int32_t OnStyleMessage64(intptr_t argument) override { return StyleMessage64Result(argument); }
};

// The declaration tables of "NK_ClassLegend".
const RVParametricTables& ClassLegendTables();

}  // namespace Norvaskel
