#pragma once
// Parametric object "NK_ClassLegend": it offers its Object Info pane, select
// similar and its control-point handles.
#include "IProviderCursorHandles.h"
#include "IProviderShapePane.h"
#include "annotation/legend/CProviderSelectSimilar_ClassLegend.h"
#include "annotation/legend/CProviderShapePane_ClassLegend.h"
#include "annotation/legend/ClassLegend_EventSink.h"
#include "annotation/legend/ClassLegend_ProviderCursorHandles.h"
#include "core/kinds/Annotation.h"
#include "shared/ParametricKind.h"

namespace Norvaskel {

using CClassLegendObj =
    ParametricKind<Kinds::ClassLegend, ClassLegendTables, ClassLegend_EventSink,
                   Offer<IProviderShapePane::kID, CProviderShapePane_ClassLegend>,
                   Offer<CProviderSelectSimilar_ClassLegend::kID, CProviderSelectSimilar_ClassLegend>,
                   Offer<RerureVidez::Extension::IProviderCursorHandles::kID, ClassLegend_ProviderCursorHandles>>;

}  // namespace Norvaskel
