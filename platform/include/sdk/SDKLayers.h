#pragma once
// The document's layers (host object type 31), in the host's layer order.
#include "TXString.h"
#include "sdk/SDKTypes.h"

namespace RVLayerType {
constexpr int16_t kDesign = 1;
constexpr int16_t kSheet = 2;
}  // namespace RVLayerType

using RVLayerStep = void (*)(RVHandle layer, void* context);

class SDKLayers {
public:
    // Calls `step` once per layer of the document, in layer order.
    virtual void ForEachLayer(RVLayerStep step, void* context) = 0;
    // The layer's type; 0 for anything that is not a layer.
    virtual int16_t GetLayerType(RVHandle layer) = 0;
    // The height of the layer's ground; 0 for anything that is not a layer.
    virtual double GetLayerElevation(RVHandle layer) = 0;
    virtual bool SetLayerElevation(RVHandle layer, double elevation) = 0;

protected:
    ~SDKLayers() = default;
};
