#pragma once
#include "HostSDK.h"

namespace StandIn {

class Engine;

class ResourcesService : public virtual SDKResources {
public:
    explicit ResourcesService(Engine& engine) : m_engine(engine) {}
    bool GetResourceString(TXString& out, const TXString& path, const TXString& key, int16_t kind) override;

private:
    Engine& m_engine;
};

}  // namespace StandIn
