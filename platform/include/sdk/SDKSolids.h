#pragma once
// Bodies: extrusions of a profile, profiles swept along a curve and solids
// lofted through a group of profiles. Their solids are built by the host when
// first needed.
#include "RVGeometry.h"
#include "sdk/SDKTypes.h"

// What IntersectSolids answers.
namespace RVSolidError {
constexpr int16_t kNone = 0;
constexpr int16_t kNotASolid = 1;
constexpr int16_t kKernelFailed = 2;
}  // namespace RVSolidError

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
    // Makes `copy` (a copy the caller made of an object) one solid body: the
    // bodies it draws, joined, where it drew them; its own members go. The
    // object it was copied from changes nothing here, but must still exist.
    // False, the copy unchanged, when it draws no body.
    virtual bool PrepareSolidCopy(RVHandle copy, RVHandle original) = 0;
    // The solid body both bodies fill, made beside the first. A result
    // consumes both inputs: they are deleted (recorded in the open undo
    // event); without one they stay. 0 with a result, 0 and null when the
    // bodies do not overlap (touching is no overlap), 1 when either is no body
    // (prepare a copy first), 2 when the kernel cannot intersect them.
    virtual int16_t IntersectSolids(RVHandle solid1, RVHandle solid2, RVHandle& result) = 0;
    // A new solid body holding the bodies the object draws, joined, where it
    // draws them, made where new objects go; the object stays as it is. Null
    // when it draws no body.
    virtual RVHandle CreateSolidCopy(RVHandle object) = 0;

protected:
    ~SDKSolids() = default;
};
