#pragma once
// The event sink of the guideline: a recalculation draws its axes; its
// parameters all follow a plug-in style, but for its version.
#include "ParametricTables.h"
#include "core/host/PluginStyles.h"
#include "rvfc/RVParametricEventSink.h"

namespace Norvaskel {

class Guideline_EventSink : public RVFC::RVParametric_EventSink {
public:
    using RVParametric_EventSink::RVParametric_EventSink;

    int32_t OnRecalculate() override;
    int32_t OnInitExtendedProperties(int32_t objectCodeId) override;
    TXString GetToolUniversalName() override { return "tz_Guideline Tool"; }
    int32_t OnCreatePluginStyle(intptr_t argument) override { return CreatePluginStyleResult(argument); }
    int32_t OnInitStyleParameters(RVHandle definition) override;
    int32_t OnEditPluginStyle(intptr_t argument) override { return EditPluginStyleResult(argument); }
    int32_t OnUpdatePluginStyleObject(intptr_t argument) override { return UpdatePluginStyleObjectResult(argument); }
    int32_t OnStyleMessage64(intptr_t argument) override { return StyleMessage64Result(argument); }
};

StyleParameterList GetGuidelineStyleParameters();
// The declaration tables of "NK_Guideline".
const RVParametricTables& GuidelineTables();

}  // namespace Norvaskel
