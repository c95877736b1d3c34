#pragma once
// The sizes the sizing command tries for one component, and when two sizes
// count as different.
#include <vector>

#include "core/records/SectionSize.h"
#include "settings/MaterialRecord.h"

namespace Norvaskel {

// Outer, Inner, Thickness or the nominal name (without regard to case).
[[nodiscard]] bool SizesDiffer(const DimensionRecord& a, const DimensionRecord& b);
// Either size or the shape.
[[nodiscard]] bool SectionsDiffer(const SectionSize& a, const SectionSize& b);
// The material has a size of that nominal name (without regard to case).
[[nodiscard]] bool MaterialHasDimension(const MaterialRecord& material, const TXString& nominal);

// The candidates in the order they are tried: each size usable for sizing as
// a width (only the current width's nominal when the width is locked); for a
// round section with a default height, else paired with each usable height
// (likewise locked) in catalogue order. With a maximum dimension ratio other
// than 0 a pair of differing sizes is dropped when width over height exceeds
// the maximum by 1.0 or more.
[[nodiscard]] std::vector<SectionSize> BuildSizeCandidates(const std::vector<DimensionRecord>& sizes, bool lockWidth,
                                                           bool lockHeight, double maxDimensionRatio,
                                                           const SectionSize& current);

}  // namespace Norvaskel
