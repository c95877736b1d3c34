/*
 * Works out how the runs joined to a fitting follow a move of the fitting's connection points, and
 * then carries it out. ShiftNeighbours builds one shift for each connection whose point moves and
 * stops at the first neighbour that JudgeNeighbourShift blocks. ConfirmNeighbourRemoval asks the
 * user only when a neighbour would vanish. ApplyNeighbourShifts then moves or deletes each
 * neighbour, judging it again from the same connection data, so each step reaches the same
 * verdict.
 */
#include "model/components/FittingNeighbours.h"

#include <algorithm>
#include <cmath>

#include "core/host/UndoScope.h"
#include "core/records/ComponentCodes.h"
#include "model/components/ComponentDrawing.h"
#include "model/path/RVPathObj.h"
#include "rvfc/RVObject.h"
#include "rvfc/SDKLayer.h"

namespace Norvaskel {
namespace {

RVVector3D Minus(const RVPoint3D& a, const RVPoint3D& b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
double Dot(const RVVector3D& a, const RVVector3D& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
double Length(const RVVector3D& v) { return std::sqrt(Dot(v, v)); }

// The touching vertex and its neighbour along the path, by index.
struct TouchingPiece {
    size_t touching = 0;
    size_t adjacent = 0;
};

// On the other component, connection point 0 is its first vertex and point 1 its last; any other
// index, or a join along its run, has no touching piece.
bool FindTouchingPiece(const ComponentConnection& c, TouchingPiece& piece) {
    const size_t count = c.Path.vertices.size();
    if (count < 2 || c.OnRun || c.OtherComponentType != ComponentType::kSegmentGroup) return false;
    if (c.OtherPointIndex == 0) {
        piece = {0, 1};
        return true;
    }
    if (c.OtherPointIndex == 1) {
        piece = {count - 1, count - 2};
        return true;
    }
    return false;
}

}  // namespace

// Transforms both the origin and the tip of the direction, then subtracts them, so the matrix's
// translation cancels and only its rotation and scale act.
RVVector3D WorldDirection(const RVTransformMatrix& matrix, const RVVector3D& direction) {
    const RVPoint3D origin = matrix.TransformPoint({0, 0, 0});
    return Minus(matrix.TransformPoint({direction.x, direction.y, direction.z}), origin);
}

NeighbourFollow JudgeNeighbourShift(const NeighbourShift& shift) {
    TouchingPiece piece;
    if (!FindTouchingPiece(shift.Connection, piece)) return NeighbourFollow::Blocked;
    const auto& v = shift.Connection.Path.vertices;
    const RVTransformMatrix& m = shift.Connection.Matrix;
    // before runs from the adjacent vertex to the touching one, in world coordinates.
    const RVVector3D before = Minus(m.TransformPoint(v[piece.touching]), m.TransformPoint(v[piece.adjacent]));
    const double length = Length(before);
    if (length <= 0) return NeighbourFollow::Blocked;
    const RVVector3D after{before.x + shift.Shift.x, before.y + shift.Shift.y, before.z + shift.Shift.z};
    // along is the moved piece projected on its old direction. Example: a piece 10 long along x
    // shifted by (-10,0,0) gives along 0 and is removed; shifted by (-12,0,0) it gives -2 and is
    // blocked.
    const double along = Dot(after, before) / length;
    if (std::abs(along) < kDrawTolerance) return NeighbourFollow::Removed;
    return along > 0 ? NeighbourFollow::Moves : NeighbourFollow::Blocked;
}

bool ConfirmNeighbourRemoval(const std::vector<NeighbourShift>& shifts) {
    const bool removes = std::ranges::any_of(
        shifts, [](const NeighbourShift& shift) { return JudgeNeighbourShift(shift) == NeighbourFollow::Removed; });
    // With nothing to remove, no question is asked; otherwise only answer 1, the first button,
    // lets the edit go on.
    if (!removes) return true;
    return gSDK->AskQuestion(TXString::LoadLocalized("Global", "Alert_RemoveJoinedRun"),
                             TXString::LoadLocalized("Global", "Alert_RemoveJoinedRun_Advice"), 0,
                             TXString::LoadLocalized("Dialog", "Yes"), TXString::LoadLocalized("Dialog", "No")) == 1;
}

void ApplyNeighbourShifts(const std::vector<NeighbourShift>& shifts) {
    const UndoScope step;
    for (const NeighbourShift& shift : shifts) {
        const ComponentConnection& c = shift.Connection;
        switch (JudgeNeighbourShift(shift)) {
            case NeighbourFollow::Blocked:
                continue;
            case NeighbourFollow::Removed:
                step.RecordBeforeDelete(c.Other);
                RVFC::RVObjects::RVObject(c.Other).DeleteObject(true);
                continue;
            case NeighbourFollow::Moves:
                break;
        }
        TouchingPiece piece;
        if (!FindTouchingPiece(c, piece)) continue;
        RVPolygon3D path = c.Path;
        RVPoint3D moved = c.Matrix.TransformPoint(path.vertices[piece.touching]);
        moved = {moved.x + shift.Shift.x, moved.y + shift.Shift.y, moved.z + shift.Shift.z};
        // The shift is added in world coordinates and the result is taken back through the inverse
        // matrix, so only the touching vertex changes in the path's own coordinates.
        path.vertices[piece.touching] = c.Matrix.InverseTransformPoint(moved);
        step.RecordBeforeModify(c.Other);
        RewritePath(c.Other, path, false);
        RVFC::RVObjects::RVObject(c.Other).ResetObject();
    }
}

bool ShiftNeighbours(const std::vector<ComponentConnection>& connections,
                     const std::function<RVVector3D(int32_t)>& shiftOf) {
    std::vector<NeighbourShift> shifts;
    for (const ComponentConnection& c : connections) {
        const RVVector3D shift = shiftOf(c.OwnPointIndex);
        // A connection point that does not move leaves its neighbour alone and produces no shift.
        if (shift.x == 0 && shift.y == 0 && shift.z == 0) continue;
        shifts.push_back({c, shift});
        // Returns at the first blocked neighbour, before any question is asked or anything
        // changes.
        if (JudgeNeighbourShift(shifts.back()) == NeighbourFollow::Blocked) return false;
    }
    if (!ConfirmNeighbourRemoval(shifts)) return false;
    ApplyNeighbourShifts(shifts);
    return true;
}

}  // namespace Norvaskel
