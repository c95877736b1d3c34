#include "sdk/ColorsService.h"

#include "ColorPalette.h"

namespace StandIn {

int16_t ColorsService::RGBToColorIndex(const RVRGBColor& color) { return NearestPaletteIndex(color); }

bool ColorsService::ColorIndexToRGB(int16_t index, RVRGBColor& out) {
    uint8_t red = 0, green = 0, blue = 0;
    const bool known = PaletteColor(index, red, green, blue);
    // Eight-bit channels widen so that 255 becomes the full 0xFFFF.
    out = {static_cast<uint16_t>(red * 257), static_cast<uint16_t>(green * 257), static_cast<uint16_t>(blue * 257)};
    return known;
}

}  // namespace StandIn
