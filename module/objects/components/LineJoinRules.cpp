/*
 * Holds the line tool's join rules as plain functions over plain values. PlanEndJoin turns the
 * facts about one joined end into a fitting plan. GroupEndMove turns the plan's group decision
 * into a signed distance. The two angle functions decide whether a level run leaving a vertical
 * neighbour turns its profile. None of them touches the document: the completion reads their
 * results and acts on them.
 */
#include "objects/components/LineJoinRules.h"

#include <cmath>
#include <numbers>

#include "core/geometry/GeometryHelpers.h"

namespace RVFC::PluginSupport {
namespace {

// Radians to degrees. It multiplies in and divides out.
constexpr double kDegrees = 180 / std::numbers::pi;

}  // namespace

EndJoinPlan PlanEndJoin(const EndJoinFacts& facts) {
    EndJoinPlan plan;
    // A neighbouring transition is resized in place only on a straight join. Example: a transition
    // of another size met on a turn gives AdjustTransition false, InsertElbow true and
    // InsertTransition true.
    plan.AdjustTransition = facts.NeighbourIsTransition && facts.SizeDiffers && !facts.Turn;
    plan.InsertElbow = facts.Turn;
    // Example: a segment group of another size joined straight gives InsertTransition true,
    // MeetsGroup false and Group kKept.
    plan.InsertTransition = facts.SizeDiffers && !plan.AdjustTransition;
    // A straight join of two sizes has its transition between run and group.
    plan.MeetsGroup = facts.NeighbourIsGroup && (facts.Turn || !facts.SizeDiffers);
    // The elbow takes the group's last radius whatever its family; only a
    // straight continuation of the same family lengthens the group.
    if (plan.MeetsGroup && facts.Turn)
        plan.Group = EndJoinPlan::GroupEnd::kPulledBack;
    else if (plan.MeetsGroup && facts.SameFamily)
        plan.Group = EndJoinPlan::GroupEnd::kLengthened;
    return plan;
}

double GroupEndMove(bool turn, int32_t otherPointIndex, double radius, double runLength) {
    const double distance = turn ? radius : runLength;
    // Example: a turn at the group's end (index 1) with radius 100 gives -100, pulling that end
    // back. A straight join at the group's start with a run of 2000 gives -2000, moving the start
    // outwards so the group takes the run.
    return (turn && otherPointIndex == 1) || (!turn && otherPointIndex == 0) ? -distance : distance;
}

// The sign of y puts directions below the x axis at negative angles.
double SignedAngleToX(const RVVector3D& direction) {
    const double angle = Norvaskel::AngleToAxis(direction, 0) * kDegrees;
    return direction.y < 0 ? -angle : angle;
}

std::optional<bool> ProfileTurnClockwise(const RVTransformMatrix& neighbourMatrix, bool neighbourDown,
                                         const RVVector3D& runDirection) {
    // The neighbour's facing is its matrix's first row in plan, brought to 0..360. A neighbour
    // running down adds 180, so facing can reach up to 540.
    double facing = std::atan2(neighbourMatrix.row1.y, neighbourMatrix.row1.x) * kDegrees;
    if (facing < 0) facing += 360;
    if (neighbourDown) facing += 180;
    double run = SignedAngleToX({runDirection.x, runDirection.y, 0});
    if (run < 0) run += 360;
    // Adding 720 keeps fmod's argument positive even for a facing above 360. A difference of 0 or
    // a full 360 means the run already goes the facing's way, so no turn is returned.
    if (!(std::abs(std::fmod(run - facing + 720, 360)) > 1e-6)) return std::nullopt;
    // The clockwise test uses the facing angle rather than the matrix row, so the reversal for a
    // neighbour running down counts.
    const double radians = facing / kDegrees;
    return Norvaskel::IsClockwise2D({std::cos(radians), std::sin(radians)}, {runDirection.x, runDirection.y});
}

}  // namespace RVFC::PluginSupport
