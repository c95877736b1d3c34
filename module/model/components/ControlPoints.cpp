/*
 * Moves one control point only when it cannot be read or stands at least the drawing tolerance
 * away from its target.
 */
#include "model/components/ControlPoints.h"

#include <cmath>

#include "model/components/ComponentDrawing.h"
#include "rvfc/SDKLayer.h"

namespace Norvaskel {

void PlaceControlPoint(RVHandle object, int32_t index, const RVPoint3D& wanted, bool flag1) {
    HostSDK* sdk = gSDK;
    RVPoint3D now;
    // The gap is the straight-line distance over all three axes at once.
    if (sdk->GetControlPoint(object, index, now) &&
        std::hypot(now.x - wanted.x, now.y - wanted.y, now.z - wanted.z) < kDrawTolerance)
        return;
    sdk->SetControlPoint(object, index, wanted, flag1, false, index);
}

}  // namespace Norvaskel
