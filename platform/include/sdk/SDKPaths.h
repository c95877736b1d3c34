#pragma once
// Path-based parametric objects: objects that follow a path object (a 2D
// polygon or polyline, a 3D polygon or a curve) kept inside them, and may have
// a group of profiles of their own.
#include "TXString.h"
#include "sdk/SDKTypes.h"

class SDKPaths {
public:
    // A new parametric object of the type in the container new objects go to,
    // placed at the path's first vertex (for a 3D path in a layer, at that
    // height above the layer's elevation), the path moved inside it with its
    // vertices made relative to that point, and the profile, when given, into
    // its profile group. Null without the type's definition or a path.
    virtual RVHandle CreateParametricOnPath(const TXString& universalName, RVHandle path, RVHandle profile) = 0;
    // The object's path object; null when it has none.
    virtual RVHandle GetParametricPath(RVHandle object) = 0;
    // Makes the path object (taken as it is, in the object's coordinates) the
    // object's path, deleting the one it had.
    virtual bool SetParametricPath(RVHandle object, RVHandle path) = 0;
    // The object's group of its own profiles; null when it has none.
    virtual RVHandle GetParametricProfileGroup(RVHandle object) = 0;
    // Makes the group the object's first attached object and its profile
    // group (a point object's group of connectors, or of its own drawing); a
    // group it held before stays attached after it. False for anything that
    // is no group or no parametric object.
    virtual bool SetParametricProfileGroup(RVHandle object, RVHandle group) = 0;

protected:
    ~SDKPaths() = default;
};
