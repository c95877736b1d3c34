#pragma once
// Small helpers of the tools and drawings that place points by an object's
// matrix and a layer's elevation.
#include "HostSDK.h"
#include "rvfc/SDKLayer.h"

namespace Norvaskel {

// The object's matrix; the identity for no object.
inline RVTransformMatrix MatrixOf(RVHandle object) {
    RVTransformMatrix matrix;
    if (object) gSDK->GetObjectMatrix(object, matrix);
    return matrix;
}

// The point moved up by `dz`.
inline RVPoint3D Raised(RVPoint3D p, double dz) {
    p.z += dz;
    return p;
}

}  // namespace Norvaskel
