#pragma once
// The event sink of the guideline: a recalculation draws its axes; its
// parameters all follow a plug-in style, but for its version.
#include "ParametricTables.h"
#include "core/kinds/Annotation.h"
#include "shared/StyledObject_EventSink.h"

namespace Norvaskel {

StyleParameterList GetGuidelineStyleParameters();

class Guideline_EventSink : public StyledKind_EventSink<Kinds::Guideline, GetGuidelineStyleParameters> {
public:
    using StyledKind_EventSink::StyledKind_EventSink;

    int32_t OnRecalculate() override;
    int32_t OnInitExtendedProperties(int32_t objectCodeId) override;
};

// The declaration tables of "NK_Guideline".
const RVParametricTables& GuidelineTables();

}  // namespace Norvaskel
