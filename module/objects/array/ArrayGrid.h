#pragma once
// The rules of an array object's grid as plain functions over values: the
// distances or the box size that follow from the other, the iteration
// positions in their order with their offsets, the box corners, the bound on
// the number of positions and copies, and the grid index a stored position
// names.
//
// A position is its 1-based index triple (i, j, k); positions run with i
// outermost and k fastest. Offsets are in the array's own frame.
#include <array>
#include <compare>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "RVGeometry.h"

namespace Norvaskel {

// How the grid is given (parameter "Configuration").
enum class ArrayConfiguration : int32_t {
    kByDistribution = 0,  // the box size is given, the distances follow
    kByDistance = 1,      // the distances are given, the box size follows
};

// Where the iterations stand in the box (parameter "Boundary").
enum class ArrayBoundary : int32_t {
    kInner = 0,  // inside the box, a distance away from each face
    kOuter = 1,  // the first and last on the box faces
};

// The values an array's grid is computed from. Axes 0, 1, 2 are the
// array's x (Length), y (Width) and z (Height).
struct ArrayLayout {
    std::array<int32_t, 3> counts{1, 1, 1};
    std::array<double, 3> size{0, 0, 0};
    std::array<double, 3> distance{0, 0, 0};
    ArrayConfiguration configuration = ArrayConfiguration::kByDistribution;
    ArrayBoundary boundary = ArrayBoundary::kInner;
};

struct GridIndex {
    int32_t i = 1;
    int32_t j = 1;
    int32_t k = 1;
    friend auto operator<=>(const GridIndex&, const GridIndex&) = default;
};

struct GridIndexHash {
    size_t operator()(const GridIndex& g) const noexcept {
        const uint64_t a = static_cast<uint32_t>(g.i), b = static_cast<uint32_t>(g.j), c = static_cast<uint32_t>(g.k);
        return std::hash<uint64_t>{}((a * 0x9E3779B97F4A7C15ull) ^ (b << 21) ^ (b >> 43) ^ (c * 0xC2B2AE3D27D4EB4Full));
    }
};

// An array makes at most this many positions (each also a control point)
// and this many copies (positions times members): counts beyond are refused
// rather than allocated.
inline constexpr int64_t kMaxArrayPositions = 10'000;
inline constexpr int64_t kMaxArrayCopies = 100'000;

// A count below 1 is 1.
int32_t ValidCount(int32_t count);
// The number of positions of the counts (each taken as at least 1), or
// nullopt when it exceeds kMaxArrayPositions; never overflows.
std::optional<int64_t> PositionCount(const std::array<int32_t, 3>& counts);
// Whether the counts and the number of members stay within both bounds.
bool WithinArrayBounds(const std::array<int32_t, 3>& counts, int64_t members);

// The distances (by distribution) or the box size (by distance) that follow
// from the rest of the layout.
void CompleteLayout(ArrayLayout& layout);
// Whether the position lies in the grid of the counts (each taken as at
// least 1).
bool IsInGrid(const std::array<int32_t, 3>& counts, const GridIndex& position);
// The offset of a position of the layout's grid in the array's frame.
RVPoint3D PositionOffset(const ArrayLayout& layout, const GridIndex& position);
// The m-th position (from 0) in position order; nullopt past the last.
std::optional<GridIndex> PositionAt(const std::array<int32_t, 3>& counts, int64_t m);
// Every position in order; empty when the counts exceed the bounds.
std::vector<GridIndex> AllPositions(const std::array<int32_t, 3>& counts);

// The eight corners in control-point order: the bottom (0, 0, 0),
// (0, W, 0), (L, W, 0), (L, 0, 0), then the same at the height.
std::array<RVPoint3D, 8> BoxCorners(double length, double width, double height);

// A position as stored (three doubles) and back. A stored point names a
// position when each coordinate is nearly equal to a whole number from 1 up
// (the host's nearly-equal test); the unset value 1e100 names none.
RVPoint3D ToPoint(const GridIndex& position);
std::optional<GridIndex> ToGridIndex(const RVPoint3D& point);

// The host's nearly-equal test of two coordinates.
bool NearlyEqual(double a, double b);

}  // namespace Norvaskel
