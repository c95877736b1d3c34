#pragma once
#include "annotation/guideline/CProviderSelectSimilar_Guideline.h"
#include "annotation/guideline/Guideline_EventSink.h"
#include "shared/ParametricKind.h"

namespace Norvaskel {

// Parametric object "NK_Guideline"; it offers select similar and no pane.
using Guideline =
    ParametricKind<RVGUID::Parse("{335F507B-61E7-4822-B960-820FC857947C}"), "NK_Guideline", 1, GuidelineTables,
                   Guideline_EventSink, Offer<CProviderSelectSimilar_Guideline::kID, CProviderSelectSimilar_Guideline>>;

}  // namespace Norvaskel
