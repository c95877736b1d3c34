#pragma once
#include "HostSDK.h"

namespace StandIn {

class Engine;

class HostRoutinesService : public virtual SDKHostRoutines {
public:
    explicit HostRoutinesService(Engine& engine) : m_engine(engine) {}
    bool CallNamedHostRoutine(const TXString& routine, HostCallback::MessageBlock& block, int32_t value) override;
    int32_t CallHostService(int32_t service, void* block, RVHandle object) override;

private:
    // Makes the registered tool of that universal name current.
    bool ActivateTool(const TXString& universalName);

    Engine& m_engine;
};

}  // namespace StandIn
