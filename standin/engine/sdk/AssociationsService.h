#pragma once
#include "HostSDK.h"

namespace StandIn {

class Engine;

class AssociationsService : public virtual SDKAssociations {
public:
    explicit AssociationsService(Engine& engine) : m_engine(engine) {}
    int32_t GetAssociationCount(RVHandle object) override;
    bool GetAssociation(RVHandle object, int32_t index, RVHandle& associated, int16_t& kind) override;

private:
    Engine& m_engine;
};

}  // namespace StandIn
