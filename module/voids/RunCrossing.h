#pragma once
// Where a straight run crosses a host layer, worked out from the run's
// centre line and section and the layer's two faces, with no solid made.
//
// A run is its section (a rectangle or an ellipse, centred on the axis)
// carried straight from its start to its end; a layer is the space between
// two parallel planes, bounded across by a box in its own frame (a wall: its
// line's length and its height).
// The run's part between the two planes is convex and spanned by its two
// caps on the planes, so every extent of the crossing (its box, how far
// along the run and how far across the layer it reaches) is an extent of the
// caps, and a cap's extent along a direction is its centre's plus the
// section's support in that direction, exact for both shapes.
//
// The answer is exact where the run passes right through the layer
// inside the layer's bounds (kCrossing) and where it stays clear of the
// layer (kClear). Anything else (a run that ends inside the layer, runs
// along it or leaves it through its end or top) is kUnsure: only the
// kernel can tell its shape.

#include "RVGeometry.h"
#include "voids/BoundingCube.h"

namespace Norvaskel {

struct StraightRun {
    enum class Section { kRectangle, kEllipse };
    RVPoint3D start;
    RVPoint3D end;
    // The section's own x and y axes, unit vectors square to the axis and to
    // each other.
    RVVector3D sectionX;
    RVVector3D sectionY;
    Section section = Section::kRectangle;
    double width = 0;   // along sectionX
    double height = 0;  // along sectionY

    // The run's box; empty for a run without length or section.
    BoundingCube Box() const;
};

struct HostLayer {
    // The faces: the planes normal . p = near and normal . p = far, near < far.
    RVVector3D normal;
    double nearFace = 0;
    double farFace = 0;
    // The bounds across, each a unit direction with the range of
    // direction . p the layer holds; unbounded when not `bounded`.
    struct Bound {
        RVVector3D direction;
        double min = 0;
        double max = 0;
    };
    Bound bounds[2];
    int boundCount = 0;
    // The layer's box; empty for a layer unbounded across.
    BoundingCube box;
};

// The layer of a wall standing on the line from `start` to `end` in plan,
// `thickness` across it, from z = foot to foot + height.
HostLayer WallLayer(const RVPoint2D& start, const RVPoint2D& end, double thickness, double foot, double height);

enum class CrossingKind { kClear, kCrossing, kUnsure };

struct RunCrossing {
    CrossingKind kind = CrossingKind::kUnsure;
    BoundingCube box;  // the crossing's box, for kCrossing
};

RunCrossing CrossLayer(const StraightRun& run, const HostLayer& layer);

}  // namespace Norvaskel
