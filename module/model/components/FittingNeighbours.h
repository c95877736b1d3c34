#pragma once
// Neighbour runs that follow a fitting when its ends move: each touching end
// moves by the fitting end's own displacement, in world coordinates, so a
// turned or raised fitting moves them the right way.
//
// The fitting edits (RVMEPElbowObj::SetRadius, RVMEPJunctionObj::SetRadius,
// RVMEPTransitionObj::SetTaperAngle and SetLength) go through here. A
// neighbour that would turn round, or is no run, refuses the edit before
// anything changes.
#include <cstdint>
#include <functional>
#include <vector>

#include "RVGeometry.h"
#include "core/records/ComponentConnection.h"

namespace Norvaskel {

// One neighbour and how far (world coordinates) its touching end moves.
struct NeighbourShift {
    ComponentConnection Connection;
    RVVector3D Shift;
};

enum class NeighbourFollow {
    Moves,    // its touching piece stays a piece pointing the same way
    Removed,  // its touching piece vanishes: the neighbour goes
    Blocked,  // the neighbour would turn round, or is no run at a run end
};

// What the shift does to the neighbour. Only a segment group joined at its
// first or last vertex can follow.
[[nodiscard]] NeighbourFollow JudgeNeighbourShift(const NeighbourShift& shift);

// Whether the edit may go on: true when no neighbour would be removed, or
// when the user agrees to their removal (an unanswered question keeps them).
[[nodiscard]] bool ConfirmNeighbourRemoval(const std::vector<NeighbourShift>& shifts);

// Moves (or removes) every neighbour as judged, keeping each one's other
// vertices; each is recorded in the caller's undo step first and reset.
void ApplyNeighbourShifts(const std::vector<NeighbourShift>& shifts);

// The three steps over the fitting's connections: `shiftOf` gives how far
// each of the fitting's own connection points moves, by index (nothing for
// one that stays). False, nothing moved, when a neighbour cannot follow or
// the user keeps the ones that would go.
[[nodiscard]] bool ShiftNeighbours(const std::vector<ComponentConnection>& connections,
                                   const std::function<RVVector3D(int32_t)>& shiftOf);

// A direction of an object's own coordinates in world coordinates.
[[nodiscard]] RVVector3D WorldDirection(const RVTransformMatrix& matrix, const RVVector3D& direction);

}  // namespace Norvaskel
