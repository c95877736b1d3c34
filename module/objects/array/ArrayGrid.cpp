/*
 * Computes an array's grid from plain values. Counts are clamped to at least 1, the position count
 * is bounded without overflow, and a layout's free quantities (distances or box size) are filled
 * in from the given ones. Positions are listed or looked up by number with i outermost and k
 * fastest, and each becomes an offset in the array frame. Stored positions travel as three doubles
 * and are read back only when each coordinate is a whole number from 1 up within the nearly-equal
 * tolerance.
 */
#include "objects/array/ArrayGrid.h"

#include <cmath>
#include <limits>

#include "rvfc/Assert.h"

namespace Norvaskel {

int32_t ValidCount(int32_t count) { return count < 1 ? 1 : count; }

std::optional<int64_t> PositionCount(const std::array<int32_t, 3>& counts) {
    int64_t product = 1;
    for (int32_t count : counts) {
        const int64_t n = ValidCount(count);
        // Checked before multiplying, so the product never leaves the bound.
        if (n > kMaxArrayPositions / product) return std::nullopt;
        product *= n;
    }
    return product;
}

bool WithinArrayBounds(const std::array<int32_t, 3>& counts, int64_t members) {
    const std::optional<int64_t> positions = PositionCount(counts);
    if (!positions) return false;
    // Non-positive member counts always pass. Otherwise positions times members must stay within
    // kMaxArrayCopies, tested by division so nothing overflows; 100 positions allow up to 1000
    // members.
    return members <= 0 || members <= kMaxArrayCopies / *positions;
}

void CompleteLayout(ArrayLayout& layout) {
    const bool outer = layout.boundary == ArrayBoundary::kOuter;
    for (size_t axis = 0; axis < 3; ++axis) {
        const double n = ValidCount(layout.counts[axis]);
        if (layout.configuration == ArrayConfiguration::kByDistance) {
            const double d = layout.distance[axis];
            // Outer: n positions span n-1 gaps, so distance 2 with n = 4 gives size 6, and a
            // single position takes the distance as size. Inner: n+1 gaps, so the same numbers
            // give size 10.
            layout.size[axis] = outer ? (n == 1 ? d : d * (n - 1)) : d * (n + 1);
        } else {
            const double s = layout.size[axis];
            // The inverse rule: size 6 with n = 4 gives distance 2 when outer (6/3) or 1.2 when
            // inner (6/5).
            layout.distance[axis] = outer ? (n == 1 ? s : s / (n - 1)) : s / (n + 1);
        }
    }
}

bool IsInGrid(const std::array<int32_t, 3>& counts, const GridIndex& position) {
    return position.i >= 1 && position.i <= ValidCount(counts[0]) && position.j >= 1 &&
           position.j <= ValidCount(counts[1]) && position.k >= 1 && position.k <= ValidCount(counts[2]);
}

RVPoint3D PositionOffset(const ArrayLayout& layout, const GridIndex& position) {
    // A position outside the grid would place a copy outside the box.
    NK_ASSERT(IsInGrid(layout.counts, position));
    // The outer boundary starts on the face, the inner one a distance in.
    const double shift = layout.boundary == ArrayBoundary::kOuter ? 1 : 0;
    // With distance 2, position 3 lies at 6 for an inner boundary and at 4 for an outer one.
    return {(position.i - shift) * layout.distance[0], (position.j - shift) * layout.distance[1],
            (position.k - shift) * layout.distance[2]};
}

std::optional<GridIndex> PositionAt(const std::array<int32_t, 3>& counts, int64_t m) {
    const std::optional<int64_t> total = PositionCount(counts);
    // Counts beyond the bound, or m outside 0 to total-1, give nullopt.
    if (!total || m < 0 || m >= *total) return std::nullopt;
    const int64_t ny = ValidCount(counts[1]), nz = ValidCount(counts[2]);
    // Splits m with k fastest: with ny = 2 and nz = 3, m = 7 gives i = 7/6+1 = 2, j = 7/3%2+1 = 1,
    // k = 7%3+1 = 2.
    return GridIndex{static_cast<int32_t>(m / (ny * nz) + 1), static_cast<int32_t>(m / nz % ny + 1),
                     static_cast<int32_t>(m % nz + 1)};
}

std::vector<GridIndex> AllPositions(const std::array<int32_t, 3>& counts) {
    std::vector<GridIndex> positions;
    const std::optional<int64_t> total = PositionCount(counts);
    if (!total) return positions;
    // The reserve stays within kMaxArrayPositions, because PositionCount refuses any larger
    // product.
    positions.reserve(static_cast<size_t>(*total));
    const int32_t nx = ValidCount(counts[0]), ny = ValidCount(counts[1]), nz = ValidCount(counts[2]);
    // The same order as PositionAt, so entry m equals PositionAt(counts, m).
    for (int32_t i = 1; i <= nx; ++i)
        for (int32_t j = 1; j <= ny; ++j)
            for (int32_t k = 1; k <= nz; ++k) positions.push_back({i, j, k});
    return positions;
}

std::array<RVPoint3D, 8> BoxCorners(double length, double width, double height) {
    return {{{0, 0, 0},
             {0, width, 0},
             {length, width, 0},
             {length, 0, 0},
             {0, 0, height},
             {0, width, height},
             {length, width, height},
             {length, 0, height}}};
}

bool NearlyEqual(double a, double b) {
    constexpr double kTolerance = 1e-13;
    // Near zero an absolute tolerance applies, because a relative one would shrink to nothing
    // there. Otherwise the difference is scaled by the larger magnitude.
    if (std::fabs(a) <= kTolerance || std::fabs(b) <= kTolerance) return std::fabs(a - b) <= kTolerance;
    return std::fabs(a - b) <= kTolerance * std::fmax(std::fabs(a), std::fabs(b));
}

RVPoint3D ToPoint(const GridIndex& position) { return {double(position.i), double(position.j), double(position.k)}; }

std::optional<GridIndex> ToGridIndex(const RVPoint3D& point) {
    std::array<int32_t, 3> index{};
    const double coordinates[] = {point.x, point.y, point.z};
    for (size_t axis = 0; axis < 3; ++axis) {
        const double value = coordinates[axis];
        // Non-finite values, values below 0.5 (which cannot round to 1 or more) and values above
        // the int32 range name no position; this also rejects the unset 1e100.
        if (!std::isfinite(value) || value < 0.5 || value > double(std::numeric_limits<int32_t>::max())) return {};
        const double whole = std::round(value);
        // A value such as 2.4 rounds to 2 but is not nearly equal to it, so it names no position.
        if (!NearlyEqual(value, whole)) return std::nullopt;
        index[axis] = static_cast<int32_t>(whole);
    }
    return GridIndex{index[0], index[1], index[2]};
}

}  // namespace Norvaskel
