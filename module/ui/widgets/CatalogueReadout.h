#pragma once
// The catalogue read-out rows of a routed object's pane: the outer and inner
// sizes and the roughness that the material's catalogue gives for the
// object's nominal width and height.
#include "IProviderShapePane.h"
#include "TXString.h"
#include "settings/MaterialRecord.h"

namespace Norvaskel {

// Writes the value of the row `name` ("OuterWidth", "InnerWidth",
// "OuterHeight", "InnerHeight" or "Roughness") into the changed widget;
// nothing when no size of the material matches. Where several sizes match,
// the last one counts.
void ShowCatalogueReadout(const WidgetChangeMessage& change, const TXString& name, const MaterialRecord& material,
                          const TXString& widthText, const TXString& heightText);

}  // namespace Norvaskel
