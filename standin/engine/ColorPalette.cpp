#include "ColorPalette.h"

#include <array>
#include <cstddef>

namespace StandIn {
namespace {

struct Entry {
    uint8_t red, green, blue;
};

constexpr std::array<Entry, kPaletteSize> MakePalette() {
    std::array<Entry, kPaletteSize> palette{};
    int index = 0;
    for (int r = 0; r < 6; ++r)
        for (int g = 0; g < 6; ++g)
            for (int b = 0; b < 6; ++b)
                palette[static_cast<size_t>(index++)] = {static_cast<uint8_t>(r * 51), static_cast<uint8_t>(g * 51),
                                                         static_cast<uint8_t>(b * 51)};
    for (int grey = 0; grey < 40; ++grey) {
        const auto level = static_cast<uint8_t>(grey * 255 / 39);
        palette[static_cast<size_t>(index++)] = {level, level, level};
    }
    return palette;
}

constexpr std::array<Entry, kPaletteSize> kPalette = MakePalette();

}  // namespace

int16_t NearestPaletteIndex(uint8_t red, uint8_t green, uint8_t blue) {
    int16_t best = 0;
    int bestDistance = -1;
    for (int16_t i = 0; i < kPaletteSize; ++i) {
        const Entry& e = kPalette[static_cast<size_t>(i)];
        const int dr = e.red - red, dg = e.green - green, db = e.blue - blue;
        const int distance = dr * dr + dg * dg + db * db;
        if (bestDistance < 0 || distance < bestDistance) {
            best = i;
            bestDistance = distance;
        }
    }
    return best;
}

bool PaletteColor(int16_t index, uint8_t& red, uint8_t& green, uint8_t& blue) {
    if (index < 0 || index >= kPaletteSize) {
        red = green = blue = 0;
        return false;
    }
    const Entry& e = kPalette[static_cast<size_t>(index)];
    red = e.red;
    green = e.green;
    blue = e.blue;
    return true;
}

int16_t NearestPaletteIndex(const RVRGBColor& color) {
    return NearestPaletteIndex(static_cast<uint8_t>(color.red >> 8), static_cast<uint8_t>(color.green >> 8),
                               static_cast<uint8_t>(color.blue >> 8));
}

}  // namespace StandIn
