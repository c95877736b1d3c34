#pragma once
// The rules of a circuit's wires as plain functions over points: which
// devices a circuit's wires join, the shape of one wire by the circuit's
// drawing type, and where and how steeply the tick marks sit on it. All in
// the circuit object's own coordinates.
#include <cstddef>
#include <vector>

#include "RVGeometry.h"

namespace Norvaskel {

// A wire from device `from` to device `to`, by their places in the circuit's
// device list.
struct CircuitWireLink {
    size_t from = 0;
    size_t to = 0;
    friend bool operator==(const CircuitWireLink&, const CircuitWireLink&) = default;
};

struct CircuitWirePlan {
    std::vector<CircuitWireLink> links;  // in the order they are drawn
    bool hubLayout = false;              // every wire runs to a hub
};

// The wires of a circuit whose devices have these wire points; `hubs` marks
// the junction boxes (power) or data switches (data) and is as long as
// `points`. Fewer than two points give no wire. With a hub, every other
// device in device order gets one wire to its nearest hub (the first on a
// tie). Without one, the device farthest from the circuit's origin is wired
// to the nearest of the others and leaves, until one is left; equal
// distances keep the device order.
CircuitWirePlan PlanCircuitWires(const std::vector<RVPoint3D>& points, const std::vector<bool>& hubs);

// The vertices of a wire from `start` to `end` of a circuit drawing type (1
// straight, 2 squared, 3 curved, 0 hidden, drawn curved); `reference` (the
// mean of the circuit's wire points) is the side a curved wire bows to. Other
// types give an empty, open polyline. The middle vertex of a curved wire is
// an arc vertex large enough that the arc runs from start to end, touching
// both legs.
RVPolyline2D CircuitWireVertices(int32_t circuitType, const RVPoint2D& start, const RVPoint2D& end,
                                 const RVPoint2D& reference);

// Where a wire's tick marks go and their turn in degrees (-90 to 90): squared
// wires on the middle of their longer leg (the second on equal legs), others
// halfway from the chord's middle to the middle vertex, turned along the leg
// or the chord. In the chain layout a mark that would point straight down
// turns up (90). A wire of fewer than three vertices has no place: false.
bool PlaceTickMarks(int32_t circuitType, const RVPolyline2D& wire, bool hubLayout, RVPoint2D& place, double& degrees);

}  // namespace Norvaskel
