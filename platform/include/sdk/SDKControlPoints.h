#pragma once
// Custom control points of parametric objects: the points the user sees as
// cursor handles, in the object's own coordinates. The cursor-handle
// provider of the object's type answers for them.
#include <cstdint>

#include "RVGeometry.h"
#include "sdk/SDKTypes.h"

class SDKControlPoints {
public:
    // Gives the object `count` control points: those it has keep their place,
    // new ones start at the origin, a smaller count drops the last ones.
    // False for an object that is not parametric or a count below 1.
    virtual bool CreateControlPoints(RVHandle object, int32_t count) = 0;
    // False when the object has no control point `index`; `point` is then
    // left alone.
    virtual bool GetControlPoint(RVHandle object, int32_t index, RVPoint3D& point) = 0;
    // Moves control point `index`; the flags and the kind stay with the point
    // for the host's drawing of it.
    virtual bool SetControlPoint(RVHandle object, int32_t index, const RVPoint3D& point, bool flag1, bool flag2,
                                 int32_t kind) = 0;
    // Removes every control point; false for an object that is not parametric.
    virtual bool ClearControlPoints(RVHandle object) = 0;

protected:
    ~SDKControlPoints() = default;
};
