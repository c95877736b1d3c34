#pragma once
// The host's colour palette: a 6 x 6 x 6 cube of colours (indices 0 to 215,
// red slowest) followed by 40 greys from black to white (216 to 255).
#include <cstdint>

#include "RVColor.h"

namespace StandIn {

constexpr int16_t kPaletteSize = 256;

// The nearest palette colour by squared distance; the lower index on a tie.
int16_t NearestPaletteIndex(uint8_t red, uint8_t green, uint8_t blue);
// False outside the palette.
bool PaletteColor(int16_t index, uint8_t& red, uint8_t& green, uint8_t& blue);

int16_t NearestPaletteIndex(const RVRGBColor& color);

}  // namespace StandIn
