#pragma once
// Bodies: extrusions of a profile, profiles swept along a curve and solids
// lofted through a group of profiles. Their solids are built by the host when
// first needed.
#include "RVGeometry.h"
#include "sdk/SDKTypes.h"

class SDKSolids {
public:
    // The profile (a closed 2D object, holes included) swept along the curve,
    // one body per piece of the curve, made one after another in the container
    // new objects go to. The profile is set across the curve's start, its x
    // axis to the right of the direction and level, its y axis up. Answers
    // the first body (GetNextObject gives the others); null without a curve
    // or a closed profile.
    virtual RVHandle ExtrudeAlongPath(RVHandle curve, RVHandle profile) = 0;
    // The closed 2D profile raised from `bottom` to `top`. Made in a layer,
    // the body is raised by the layer's elevation.
    virtual RVHandle CreateExtrusion(RVHandle profile, double bottom, double top) = 0;
    virtual bool GetExtrusionHeights(RVHandle extrusion, double& bottom, double& top) = 0;
    virtual bool SetExtrusionHeights(RVHandle extrusion, double bottom, double top) = 0;
    // The solid through the closed curves and 2D profiles of the group, in
    // member order, each where its placement puts it: ruled between
    // neighbours (rule 1) or smooth. The other two flags are the host's and
    // change nothing here. Null unless the group holds two closed sections or
    // more, and nothing else.
    virtual RVHandle CreateSolidFromObject(RVHandle group, int16_t rule, int16_t flag2, int16_t flag3) = 0;
    // The box of the object's drawing in its container's coordinates (an
    // object in a layer: absolute heights); empty for an object that draws
    // nothing in 3D.
    virtual bool GetObjectBounds3D(RVHandle object, RVBox3D& bounds) = 0;

protected:
    ~SDKSolids() = default;
};
