#pragma once
// Further option selectors of the host's list-browser control, beyond those
// of sdk/SDKDialogs.h. What most of them mean is the host's: they are named
// by their numbers, so that each is still written once.
#include <cstdint>

// Options of a whole list.
namespace RVListOption {
constexpr int32_t k934 = 934;
constexpr int32_t k939 = 939;
constexpr int32_t k1075 = 1075;
constexpr int32_t k1093 = 1093;
}  // namespace RVListOption

// Options of one column.
namespace RVListColumnOption {
constexpr int32_t k1038 = 1038;
}  // namespace RVListColumnOption

// Options of one cell.
namespace RVListCellState {
constexpr int32_t k999 = 999;
constexpr int32_t k1000 = 1000;
// The cell's background colour, 0xRRGGBB.
constexpr int32_t kFillColor = 1013;
}  // namespace RVListCellState
