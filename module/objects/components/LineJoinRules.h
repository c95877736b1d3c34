#pragma once
// The line tool's rules for joining a finished line to a component it meets
// end to end: which fitting goes between them, how far a segment group's end
// moves, and when the run's profile turns to follow a vertical neighbour.
// Plain values; the tool's completion carries them out.
#include <cstdint>
#include <optional>

#include "RVGeometry.h"

namespace RVFC::PluginSupport {

// What the completion knows of the neighbour and the line where they meet.
struct EndJoinFacts {
    bool NeighbourIsTransition = false;
    bool NeighbourIsGroup = false;  // a segment group
    bool SizeDiffers = false;       // the run's width differs from the neighbour's at the joined end
    bool Turn = false;              // the run leaves in neither the neighbour's direction nor its opposite
    bool SameFamily = false;        // the neighbour has the run's family and family type
};

// What joins them, in the order the completion does it.
struct EndJoinPlan {
    enum class GroupEnd {
        kKept,        // the group's end stays
        kPulledBack,  // by the elbow's radius, to make room for it
        kLengthened,  // by the run's length: the group takes the line, no run is made
    };
    bool AdjustTransition = false;  // the neighbouring transition takes the run's size at the joined end
    bool InsertElbow = false;       // an elbow of the neighbour's section
    bool InsertTransition = false;  // a transition from the neighbour's size to the run's
    // The run meets a segment group directly (no transition between them):
    // its missing family ids read "0", as the group's do.
    bool MeetsGroup = false;
    GroupEnd Group = GroupEnd::kKept;

    friend bool operator==(const EndJoinPlan&, const EndJoinPlan&) = default;
};

[[nodiscard]] EndJoinPlan PlanEndJoin(const EndJoinFacts& facts);

// How far the group's end at `otherPointIndex` (0 start, 1 end) moves along
// the group, positive towards the group's end: a turn shortens the group by
// the elbow's radius, a straight continuation lengthens it by the run's length.
[[nodiscard]] double GroupEndMove(bool turn, int32_t otherPointIndex, double radius, double runLength);

// The plan angle of the direction from the x axis, in degrees, negative
// below it (-180 to 180).
[[nodiscard]] double SignedAngleToX(const RVVector3D& direction);

// A level run leaving a vertical neighbour turns its profile when its plan
// direction differs from the way the neighbour's profile faces (its
// matrix's x axis, reversed for a neighbour running down). Whether the turn
// is clockwise; none when the run needs no turn.
[[nodiscard]] std::optional<bool> ProfileTurnClockwise(const RVTransformMatrix& neighbourMatrix, bool neighbourDown,
                                                       const RVVector3D& runDirection);

}  // namespace RVFC::PluginSupport
