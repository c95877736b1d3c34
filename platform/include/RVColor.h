#pragma once
// A colour as the host takes colours: three 16-bit channels, red, green and
// blue, in that order (six bytes).
#include <cstdint>

struct RVRGBColor {
    uint16_t red = 0;
    uint16_t green = 0;
    uint16_t blue = 0;

    friend bool operator==(const RVRGBColor&, const RVRGBColor&) = default;
};
static_assert(sizeof(RVRGBColor) == 6, "the host reads colours as six bytes");
