#pragma once
// Moving, turning, transforming and copying objects.
#include "RVGeometry.h"
#include "sdk/SDKTypes.h"

class SDKEditing {
public:
    // Geometry objects move their vertices (2D ones in plan only); placed
    // objects (parametric objects, symbols, bodies) their placement; groups
    // their members. The flag is the host's and changes nothing here.
    virtual bool MoveObject3D(RVHandle object, double dx, double dy, double dz, bool flag) = 0;
    // Moves the object in plan only, as MoveObject3D with no height.
    virtual bool MoveObject2D(RVHandle object, double dx, double dy) = 0;
    // Turns the object in plan about the point. A shape that cannot keep its
    // kind turned (a rectangle by other than right angles) becomes a polygon:
    // the answer is then the new object and the old one is gone. Null for no
    // object.
    virtual RVHandle RotateObjectAboutPoint(RVHandle object, const RVPoint2D& center, double degrees) = 0;
    // Applies the matrix after what the object has: vertices of geometry
    // objects are mapped, placements of placed objects composed.
    virtual bool TransformObject(RVHandle object, const RVTransformMatrix& matrix, bool flag1, bool flag2) = 0;
    // A copy of the object with its members, attached objects and data, the
    // last member of the same container; null for no object.
    virtual RVHandle DuplicateObject(RVHandle object) = 0;

protected:
    ~SDKEditing() = default;
};
