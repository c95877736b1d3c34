#pragma once
#include "HostSDK.h"

namespace StandIn {

class Engine;

class AttachedDataService : public virtual SDKAttachedData {
public:
    explicit AttachedDataService(Engine& engine) : m_engine(engine) {}
    bool LoadAttachedData(RVHandle object, uint32_t tag, std::vector<uint8_t>& data) override;
    bool StoreAttachedData(RVHandle object, uint32_t tag, const std::vector<uint8_t>& data) override;
    bool RemoveAttachedData(RVHandle object, uint32_t tag) override;

private:
    Engine& m_engine;
};

}  // namespace StandIn
