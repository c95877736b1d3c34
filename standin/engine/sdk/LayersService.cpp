#include "Engine.h"
#include "Layers.h"
#include "sdk/EngineSDK.h"

namespace StandIn {

void LayersService::ForEachLayer(RVLayerStep step, void* context) {
    if (!step) return;
    // The order is taken first: a step may change the document.
    for (ObjectId layer : LayersInOrder(m_engine.GetDocument()))
        if (const RVHandle handle = m_engine.Handle(layer)) step(handle, context);
}

int16_t LayersService::GetLayerType(RVHandle layer) {
    return LayerType(m_engine.GetDocument(), m_engine.Resolve(layer));
}

}  // namespace StandIn
