#pragma once
// How a list-browser cell aligns its text: the cell option that holds it
// and its values.
#include <cstdint>

namespace RVListJustify {
constexpr int32_t kCellOption = 4;
constexpr int64_t kLeft = 1;
constexpr int64_t kCenter = 2;
constexpr int64_t kRight = 3;
}  // namespace RVListJustify
