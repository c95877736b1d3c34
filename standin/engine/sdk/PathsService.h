#pragma once
// CreateParametricOnPath makes the object in the active layer, places it at
// the path's first vertex, makes the path relative to it and attaches the path
// (and the profile group) to it as its own (ParametricData, saved; the file
// check refuses a path not attached to its object). SetParametricPath replaces
// the path and deletes the old one.
#include "HostSDK.h"

namespace StandIn {

class CurrentDocument;
class ParametricHost;

class PathsService : public virtual SDKPaths {
public:
    PathsService(CurrentDocument& current, ParametricHost& parametrics)
        : m_current(current), m_parametrics(parametrics) {}
    RVHandle CreateParametricOnPath(const TXString& universalName, RVHandle path, RVHandle profile) override;
    RVHandle GetParametricPath(RVHandle object) override;
    bool SetParametricPath(RVHandle object, RVHandle path) override;
    RVHandle GetParametricProfileGroup(RVHandle object) override;
    bool SetParametricProfileGroup(RVHandle object, RVHandle group) override;

private:
    CurrentDocument& m_current;
    ParametricHost& m_parametrics;
};

}  // namespace StandIn
