#pragma once
// The host's colour palette: 256 numbered colours. Files and settings that
// keep colours by number use these indices.
#include <cstdint>

#include "RVColor.h"

class SDKColors {
public:
    // The index of the palette colour nearest to `color`.
    virtual int16_t RGBToColorIndex(const RVRGBColor& color) = 0;
    // The colour of a palette index; false, with `out` black, outside 0 to 255.
    virtual bool ColorIndexToRGB(int16_t index, RVRGBColor& out) = 0;

protected:
    ~SDKColors() = default;
};
