/*
 * Declares the host's wall calls over the open document: creating walls, reading their geometry
 * and foot, and inserting objects, which uses HostSDK to duplicate and ParametricHost to
 * recalculate.
 */
#pragma once
#include "HostSDK.h"

namespace StandIn {

class CurrentDocument;
class ParametricHost;

class WallsService : public virtual SDKWalls {
public:
    WallsService(CurrentDocument& current, ParametricHost& parametrics, HostSDK& sdk)
        : m_current(current), m_parametrics(parametrics), m_sdk(sdk) {}
    RVHandle CreateWall(const RVWallGeometry& geometry) override;
    bool GetWallGeometry(RVHandle wall, RVWallGeometry& geometry) override;
    double GetWallFoot(RVHandle wall) override;
    int16_t InsertObjectInWall(RVHandle wall, double offset, int16_t flag, const RVWallInsertionInfo& info) override;

private:
    CurrentDocument& m_current;
    ParametricHost& m_parametrics;
    HostSDK& m_sdk;
};

}  // namespace StandIn
