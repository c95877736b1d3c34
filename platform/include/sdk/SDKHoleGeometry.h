#pragma once
// What an object inserted into a wall or lying in a slab cuts out of it (its
// hole solid), and objects attached to other objects.
#include "sdk/SDKTypes.h"

class SDKHoleGeometry {
public:
    // Makes the body (an extrusion, swept body or lofted solid) the solid the
    // parametric object cuts out of the wall that holds it: the body moves
    // into a group attached to the object, keeping its coordinates, which are
    // taken as the object's; the hole solid it had is deleted. Null takes the
    // hole solid away. False for an object that is not parametric, or a body
    // that is none or holds the object.
    virtual bool SetObjectHoleGeometry(RVHandle object, RVHandle solid) = 0;
    // The object's hole solid; null when it has none.
    virtual RVHandle GetObjectHoleGeometry(RVHandle object) = 0;
    // Attaches the object to the owner: a parametric owner takes it into its
    // group of own profiles (made, and attached first, when it has none); any
    // other owner takes it as its last attached object. False for no object,
    // the owner itself or an object that holds the owner.
    virtual bool AddAuxObject(RVHandle owner, RVHandle object) = 0;

protected:
    ~SDKHoleGeometry() = default;
};
