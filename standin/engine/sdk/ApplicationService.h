#pragma once
#include "HostSDK.h"

namespace StandIn {

class Engine;

class ApplicationService : public virtual SDKApplication {
public:
    explicit ApplicationService(Engine& engine) : m_engine(engine) {}
    void GetHostVersionInfo(int16_t& product, int16_t& major, int16_t& minor, int16_t& maintenance) override;

private:
    Engine& m_engine;
};

}  // namespace StandIn
