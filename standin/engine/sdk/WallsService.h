#pragma once
#include "HostSDK.h"

namespace StandIn {

class Engine;

class WallsService : public virtual SDKWalls {
public:
    explicit WallsService(Engine& engine) : m_engine(engine) {}
    RVHandle CreateWall(const RVWallGeometry& geometry) override;
    bool GetWallGeometry(RVHandle wall, RVWallGeometry& geometry) override;
    double GetWallFoot(RVHandle wall) override;
    int16_t InsertObjectInWall(RVHandle wall, double offset, int16_t flag, const RVWallInsertionInfo& info) override;

private:
    Engine& m_engine;
};

}  // namespace StandIn
