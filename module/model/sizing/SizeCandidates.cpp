/*
 * Builds the ordered list of sections the sizing command tries, and compares sizes field by field.
 * Qualifies filters one catalogue size by its sizing flags and the lock, TooFlat filters a
 * width–height pair by the ratio limit, and BuildSizeCandidates nests a height loop inside a width
 * loop over the same catalogue.
 */
#include "model/sizing/SizeCandidates.h"

#include <limits>

namespace Norvaskel {
namespace {

// A size must be flagged for sizing and for this role; when locked, only the size whose nominal
// matches the current one (case ignored) passes.
bool Qualifies(const DimensionRecord& size, bool asWidth, bool locked, const TXString& lockedName) {
    if (!size.UseForSizing || !(asWidth ? size.UseAsWidth : size.UseAsHeight)) return false;
    return !locked || size.Nominal.EqualNoCase(lockedName);
}

// A limit of 0 turns the test off, and a pair of equal sizes is never too flat.
bool TooFlat(const DimensionRecord& width, const DimensionRecord& height, double maxRatio) {
    if (maxRatio == 0 || !SizesDiffer(width, height)) return false;
    // A height with no inside makes any width infinitely flat; nothing over
    // nothing is no ratio at all.
    double ratio = 1.0;
    if (height.Inner > 0)
        ratio = width.Inner / height.Inner;
    else if (width.Inner > 0)
        ratio = std::numeric_limits<double>::infinity();
    // Only width over height is tested, so a tall section is never dropped; the two tests together
    // mean a ratio of at least the limit plus 1. With limit 2: 300 over 100 gives 3, and 3 − 1 ≥ 2
    // drops it; 250 over 100 gives 2.5 and is kept.
    return ratio > maxRatio && ratio - 1.0 >= maxRatio;
}

}  // namespace

bool SizesDiffer(const DimensionRecord& a, const DimensionRecord& b) {
    return a.Outer != b.Outer || a.Inner != b.Inner || a.Thickness != b.Thickness || !a.Nominal.EqualNoCase(b.Nominal);
}

bool SectionsDiffer(const SectionSize& a, const SectionSize& b) {
    return SizesDiffer(a.Width, b.Width) || SizesDiffer(a.Height, b.Height) || a.Shape != b.Shape;
}

bool MaterialHasDimension(const MaterialRecord& material, const TXString& nominal) {
    for (const DimensionRecord& size : material.Dimensions)
        if (size.Nominal.EqualNoCase(nominal)) return true;
    return false;
}

std::vector<SectionSize> BuildSizeCandidates(const std::vector<DimensionRecord>& sizes, bool lockWidth, bool lockHeight,
                                             double maxDimensionRatio, const SectionSize& current) {
    std::vector<SectionSize> candidates;
    for (const DimensionRecord& width : sizes) {
        if (!Qualifies(width, true, lockWidth, current.Width.Nominal)) continue;
        // A round section takes only the width loop: the height lock and the ratio limit play no
        // part, and its height stays default.
        if (current.Shape == SectionShape::kRound) {
            candidates.push_back({width, {}, SectionShape::kRound});
            continue;
        }
        for (const DimensionRecord& height : sizes) {
            // When the height is locked and no catalogue size carries the current height's
            // nominal, no rectangular candidate is produced for any width.
            if (!Qualifies(height, false, lockHeight, current.Height.Nominal)) continue;
            if (TooFlat(width, height, maxDimensionRatio)) continue;
            candidates.push_back({width, height, current.Shape});
        }
    }
    return candidates;
}

}  // namespace Norvaskel
