#pragma once
#include "HostSDK.h"

namespace StandIn {

class Engine;

class ReplicasService : public virtual SDKReplicas {
public:
    explicit ReplicasService(Engine& engine) : m_engine(engine) {}
    RVHandle CreateReplicaOnLayer(RVHandle master, RVHandle layer) override;
    RVHandle GetMasterObject(RVHandle object) override;

private:
    Engine& m_engine;
};

}  // namespace StandIn
