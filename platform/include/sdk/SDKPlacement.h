#pragma once
// Where drawn objects lie.
#include "RVGeometry.h"
#include "sdk/SDKTypes.h"

class SDKPlacement {
public:
    // The object's placement (parametric objects, symbols); false for no
    // object, the identity for an object that has none.
    virtual bool GetObjectMatrix(RVHandle object, RVTransformMatrix& matrix) = 0;
    // Places the object by the matrix; false for no object.
    virtual bool SetObjectMatrix(RVHandle object, const RVTransformMatrix& matrix) = 0;

protected:
    ~SDKPlacement() = default;
};
