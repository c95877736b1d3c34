/*
 * Converts between RGB colours and palette indices; the service holds no state.
 */
#pragma once
#include "HostSDK.h"

namespace StandIn {

class ColorsService : public virtual SDKColors {
public:
    int16_t RGBToColorIndex(const RVRGBColor& color) override;
    bool ColorIndexToRGB(int16_t index, RVRGBColor& out) override;
};

}  // namespace StandIn
