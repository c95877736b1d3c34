#pragma once
#include "HostSDK.h"

namespace StandIn {

class Engine;

class HoleGeometryService : public virtual SDKHoleGeometry {
public:
    explicit HoleGeometryService(Engine& engine) : m_engine(engine) {}
    bool SetObjectHoleGeometry(RVHandle object, RVHandle solid) override;
    RVHandle GetObjectHoleGeometry(RVHandle object) override;
    bool AddAuxObject(RVHandle owner, RVHandle object) override;

private:
    Engine& m_engine;
};

}  // namespace StandIn
