#pragma once
#include "HostSDK.h"

namespace StandIn {

class Engine;

class PathsService : public virtual SDKPaths {
public:
    explicit PathsService(Engine& engine) : m_engine(engine) {}
    RVHandle CreateParametricOnPath(const TXString& universalName, RVHandle path, RVHandle profile) override;
    RVHandle GetParametricPath(RVHandle object) override;
    bool SetParametricPath(RVHandle object, RVHandle path) override;
    RVHandle GetParametricProfileGroup(RVHandle object) override;
    bool SetParametricProfileGroup(RVHandle object, RVHandle group) override;

private:
    Engine& m_engine;
};

}  // namespace StandIn
