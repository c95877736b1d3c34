#include <gtest/gtest.h>

#include <optional>

#include "objects/components/LineJoinRules.h"

using namespace RVFC::PluginSupport;
using GroupEnd = EndJoinPlan::GroupEnd;

namespace {

TEST(LineJoinRulesTest, TheFittingsBetweenALineAndItsNeighbourFollowTheTurnTheSizesAndTheKindOfNeighbour) {
    struct Case {
        const char* what;
        EndJoinFacts facts;
        EndJoinPlan plan;
    };
    const Case cases[] = {
        {"a straight continuation of a group of the family and size lengthens it",
         {.NeighbourIsGroup = true, .SameFamily = true},
         {.MeetsGroup = true, .Group = GroupEnd::kLengthened}},
        {"a straight continuation of a group of another family only meets it",
         {.NeighbourIsGroup = true},
         {.MeetsGroup = true, .Group = GroupEnd::kKept}},
        {"a turn at a group puts in an elbow and pulls the group back, whatever the family",
         {.NeighbourIsGroup = true, .Turn = true},
         {.InsertElbow = true, .MeetsGroup = true, .Group = GroupEnd::kPulledBack}},
        {"a turn at a group of another size adds a transition after the elbow",
         {.NeighbourIsGroup = true, .SizeDiffers = true, .Turn = true, .SameFamily = true},
         {.InsertElbow = true, .InsertTransition = true, .MeetsGroup = true, .Group = GroupEnd::kPulledBack}},
        {"a straight join to a group of another size goes through a transition only",
         {.NeighbourIsGroup = true, .SizeDiffers = true, .SameFamily = true},
         {.InsertTransition = true}},
        {"a straight join to a transition of another size adjusts that transition",
         {.NeighbourIsTransition = true, .SizeDiffers = true},
         {.AdjustTransition = true}},
        {"a turn at a transition of another size adds an elbow and a transition",
         {.NeighbourIsTransition = true, .SizeDiffers = true, .Turn = true},
         {.InsertElbow = true, .InsertTransition = true}},
        {"a straight join to a transition of the size needs nothing", {.NeighbourIsTransition = true}, {}},
        {"a straight join to an elbow of the size needs nothing", {}, {}},
        {"a turn at an elbow puts in an elbow", {.Turn = true}, {.InsertElbow = true}},
    };
    for (const Case& c : cases) EXPECT_EQ(PlanEndJoin(c.facts), c.plan) << c.what;
}

TEST(LineJoinRulesTest, AGroupEndMovesByTheElbowRadiusInwardsOrByTheRunLengthOutwards) {
    const struct {
        bool turn;
        int32_t otherPointIndex;
        double move;
    } cases[] = {{true, 1, -50}, {true, 0, 50}, {false, 0, -1000}, {false, 1, 1000}};
    for (const auto& c : cases)
        EXPECT_EQ(GroupEndMove(c.turn, c.otherPointIndex, 50, 1000), c.move)
            << "turn " << c.turn << " at point " << c.otherPointIndex;
}

TEST(LineJoinRulesTest, ThePlanAngleIsMeasuredFromTheXAxisNegativeBelowIt) {
    const struct {
        RVVector3D direction;
        double degrees;
    } cases[] = {{{1, 0, 0}, 0},    {{0, 1, 0}, 90}, {{0, -1, 0}, -90},
                 {{-1, 0, 0}, 180}, {{1, 1, 0}, 45}, {{1, -1, 0}, -45}};
    for (const auto& c : cases)
        EXPECT_NEAR(SignedAngleToX(c.direction), c.degrees, 1e-9) << c.direction.x << "," << c.direction.y;
}

TEST(LineJoinRulesTest, ALevelRunTurnsItsProfileOnlyWhereItLeavesOtherThanTheVerticalNeighbourFaces) {
    const auto facing = [](double x, double y) {
        RVTransformMatrix matrix;
        matrix.row1 = {x, y, 0};
        return matrix;
    };
    const struct {
        const char* what;
        RVTransformMatrix matrix;
        bool down;
        RVVector3D run;
        std::optional<bool> clockwise;
    } cases[] = {
        {"leaving the way the profile faces", facing(1, 0), false, {1, 0, 0}, std::nullopt},
        {"leaving to the left of it", facing(1, 0), false, {0, 1, 0}, false},
        {"leaving to the right of it", facing(1, 0), false, {0, -1, 0}, true},
        {"leaving against it", facing(1, 0), false, {-1, 0, 0}, false},
        {"a neighbour running down faces the other way", facing(1, 0), true, {-1, 0, 0}, std::nullopt},
        {"a profile facing y, run along x", facing(0, 1), false, {1, 0, 0}, true},
        {"a profile facing minus y, run along it", facing(0, -1), false, {0, -1, 0}, std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(ProfileTurnClockwise(c.matrix, c.down, c.run), c.clockwise) << c.what;
}

}  // namespace
