/*
 * Finds an object's layer by climbing parent links and compares it with the host's active layer.
 * The redraw asks the host for the active layer's visible area and redraws that rectangle only
 * when the host supplies one.
 */
#include "core/host/ActiveLayer.h"

#include "rvfc/SDKLayer.h"

namespace Norvaskel {

namespace {

RVHandle LayerOf(RVHandle object) {
    HostSDK* sdk = gSDK;
    // The climb starts at the parent, so an object that is itself a layer still reports the layer
    // above it.
    RVHandle up = object ? sdk->GetParentObject(object) : nullptr;
    while (up && sdk->GetObjectTypeCode(up) != RVObjectType::kLayer) up = sdk->GetParentObject(up);
    return up;
}

}  // namespace

double GetObjectLayerElevationIsActive(RVHandle object, bool& active) {
    HostSDK* sdk = gSDK;
    const RVHandle layer = LayerOf(object);
    active = layer == sdk->GetActiveLayer();
    return layer ? sdk->GetLayerElevation(layer) : 0.0;
}

void RefreshActiveLayerSelection() {
    HostSDK* sdk = gSDK;
    RVRect2D area;
    if (sdk->GetLayerViewArea(sdk->GetActiveLayer(), area)) sdk->RedrawRect(area);
}

}  // namespace Norvaskel
