#pragma once
// The event sink of the class legend: a recalculation draws the legend; a
// legend whose class list follows its plug-in style takes the style's list
// when the host updates it from the style.
#include "ParametricTables.h"
#include "annotation/legend/RVClassLegendObj.h"
#include "core/kinds/Annotation.h"
#include "shared/StyledObject_EventSink.h"

namespace Norvaskel {

class ClassLegend_EventSink : public StyledKind_EventSink<Kinds::ClassLegend, GetClassLegendStyleParameters> {
public:
    using StyledKind_EventSink::StyledKind_EventSink;

    int32_t OnRecalculate() override;
    int32_t OnInitExtendedProperties(int32_t objectCodeId) override;
    // Answers what the registration answers, not the other kinds' fixed reply.
    int32_t OnInitStyleParameters(RVHandle definition) override;
    int32_t OnUpdatePluginStyleObject(intptr_t argument) override;
};

// The declaration tables of "NK_ClassLegend".
const RVParametricTables& ClassLegendTables();

}  // namespace Norvaskel
