/*
 * Draws a preview square as four host preview lines between its corners, taken clockwise from the
 * top left; the index (i + 1) % 4 joins the last corner back to the first.
 */
#include "objects/components/handles/HandleFeedback.h"

#include "rvfc/SDKLayer.h"

namespace Norvaskel {

void DrawPreviewSquare(const RVPoint3D& centre, double half) {
    HostSDK* sdk = gSDK;
    const RVPoint3D corners[] = {{centre.x - half, centre.y + half, centre.z},
                                 {centre.x + half, centre.y + half, centre.z},
                                 {centre.x + half, centre.y - half, centre.z},
                                 {centre.x - half, centre.y - half, centre.z}};
    for (int i = 0; i < 4; ++i) sdk->DrawPreviewLine3D(corners[i], corners[(i + 1) % 4]);
}

}  // namespace Norvaskel
