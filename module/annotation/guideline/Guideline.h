#pragma once
#include "annotation/guideline/CProviderSelectSimilar_Guideline.h"
#include "annotation/guideline/Guideline_EventSink.h"
#include "core/kinds/Annotation.h"
#include "shared/ParametricKind.h"

namespace Norvaskel {

// Parametric object "NK_Guideline"; it offers select similar and no pane.
using Guideline = ParametricKind<Kinds::Guideline, GuidelineTables, Guideline_EventSink,
                                 Offer<CProviderSelectSimilar_Guideline::kID, CProviderSelectSimilar_Guideline>>;

}  // namespace Norvaskel
