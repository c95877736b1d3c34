#pragma once
#include "HostSDK.h"

namespace StandIn {

class Engine;

class LayersService : public virtual SDKLayers {
public:
    explicit LayersService(Engine& engine) : m_engine(engine) {}
    void ForEachLayer(RVLayerStep step, void* context) override;
    int16_t GetLayerType(RVHandle layer) override;
    double GetLayerElevation(RVHandle layer) override;
    bool SetLayerElevation(RVHandle layer, double elevation) override;

private:
    Engine& m_engine;
};

}  // namespace StandIn
