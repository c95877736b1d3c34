/*
 * Declares the SDKLayers service, which reaches everything through the CurrentDocument it
 * references.
 */
#pragma once
#include "HostSDK.h"

namespace StandIn {

class CurrentDocument;

class LayersService : public virtual SDKLayers {
public:
    explicit LayersService(CurrentDocument& current) : m_current(current) {}
    // A null step does nothing; otherwise the step gets each layer's handle with the caller's
    // context.
    void ForEachLayer(RVLayerStep step, void* context) override;
    int16_t GetLayerType(RVHandle layer) override;
    double GetLayerElevation(RVHandle layer) override;
    bool SetLayerElevation(RVHandle layer, double elevation) override;

private:
    CurrentDocument& m_current;
};

}  // namespace StandIn
