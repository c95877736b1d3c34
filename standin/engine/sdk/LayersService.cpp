/*
 * Reads and writes layer properties of the current document: a walk over the layers in document
 * order, the layer type, and the elevation. Setting refuses non-finite elevations (NaN or
 * infinity), so every elevation stored through it is finite.
 */
#include <cmath>

#include "CurrentDocument.h"
#include "Layers.h"
#include "sdk/EngineSDK.h"

namespace StandIn {

void LayersService::ForEachLayer(RVLayerStep step, void* context) {
    if (!step) return;
    // The order is taken first: a step may change the document.
    for (ObjectId layer : LayersInOrder(m_current.Get()))
        if (const RVHandle handle = m_current.Handle(layer)) step(handle, context);
}

int16_t LayersService::GetLayerType(RVHandle layer) { return LayerType(m_current.Get(), m_current.Resolve(layer)); }

double LayersService::GetLayerElevation(RVHandle layer) {
    const LayerData* state = m_current.ResolveAs<LayerData>(layer);
    // Gives 0 when the handle does not resolve to layer data.
    return state ? state->elevation : 0;
}

bool LayersService::SetLayerElevation(RVHandle layer, double elevation) {
    LayerData* state = m_current.EditAs<LayerData>(layer);
    if (!state || !std::isfinite(elevation)) return false;
    state->elevation = elevation;
    return true;
}

}  // namespace StandIn
