#pragma once
#include "HostSDK.h"

namespace StandIn {

class Engine;

class TraversalService : public virtual SDKTraversal {
public:
    explicit TraversalService(Engine& engine) : m_engine(engine) {}
    void ForEachObjectInTraversal(int16_t option, RVTraversalCallback callback, void* context) override;

private:
    Engine& m_engine;
};

}  // namespace StandIn
