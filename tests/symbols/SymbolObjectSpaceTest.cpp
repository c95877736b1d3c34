/*
 * Tests how a symbol object finds the Space or named polygon it stands in and copies that room's
 * data into its parameters. The fixture defines a parametric Space format with the text fields and
 * net height that the lookup reads. Space() builds a 1000 by 1000 square Space at a given point
 * and rotation with distinct room values. SymbolObject() places an object with its tool, which
 * already fills the space parameters. The tests cover reading a stored space again, moving out of
 * a space, deleted or renamed spaces, height bounds, rotation, polygon level and the edge
 * tolerance of IsInsideObjectBoundary.
 */
#include <gtest/gtest.h>

#include <vector>

#include "Layers.h"
#include "ModuleFixture.h"
#include "RecordFormats.h"
#include "Symbols.h"
#include "core/records/SharedParams.h"
#include "model/spaces/SpaceParams.h"
#include "model/symbols/SymbolObjectParams.h"
#include "objects/symbols/RVSymbolObjectObj.h"
#include "rvfc/SDKLayer.h"

using namespace Norvaskel;
using RVFC::RVObjects::RVParametricObj;
using StandIn::ObjectId;

namespace {

// Host Spaces: square outlines of side 1000 whose lower left corner is their
// insertion point.
class SymbolObjectSpaceTest : public ModuleFixture {
protected:
    SymbolObjectSpaceTest() {
        StandIn::Document& d = doc();
        const ObjectId format = StandIn::DefineParametricFormat(d, "Space", "Space");
        for (const char* name : {"11_Name", "11_NameDisplay", "11_Building", "Number", "Name"})
            StandIn::AddField(d, format, name, RVFieldType::kText, StandIn::Value(TXString()));
        // The default net height of 2500 is the upper bound used in HeightDecidesForAnotherLevel:
        // a point at z 2500 counts as inside and one at 2600 does not.
        StandIn::AddField(d, format, "11_Net Height", RVFieldType::kReal, StandIn::Value(2500.0));
    }

    RVHandle Space(const TXString& objectName, const RVPoint3D& at, const TXString& roomName, double rotation = 0) {
        const RVHandle space = handle(StandIn::CreateParametricObject(doc(), "Space", doc().ActiveLayer()));
        RVPolyline2D square;
        square.closed = true;
        square.vertices = {{{0, 0}}, {{1000, 0}}, {{1000, 1000}}, {{0, 1000}}};
        EXPECT_TRUE(gSDK->SetParametricPath(space, gSDK->CreatePolygon2D(square)));
        // Puts the square's corner (0, 0) at `at` and turns the square by `rotation` degrees about
        // that point.
        gSDK->SetObjectMatrix(space, StandIn::PlacementAt(at, rotation));
        gSDK->SetObjectName(space, objectName);
        RVParametricObj params(space);
        // Each Space gets a different name, display name, custom name, number and building, so a
        // test can tell which value was copied.
        EXPECT_TRUE(params.Set(SpaceParam::kName, roomName));
        EXPECT_TRUE(params.Set(SpaceParam::kNameDisplay, roomName + " (shown)"));
        EXPECT_TRUE(params.Set(SpaceParam::kCustomName, "Own name"));
        EXPECT_TRUE(params.Set(SpaceParam::kNumber, objectName + "-no"));
        EXPECT_TRUE(params.Set(SpaceParam::kBuilding, "B"));
        return space;
    }

    RVHandle SymbolObject(const RVPoint3D& at) {
        // The tool's placement already runs the space lookup, so tests read space parameters
        // straight after this returns.
        const ObjectId id = engine.Parametrics().PlaceWithTool("NK_SymbolObject", at);
        EXPECT_NE(id, 0);
        return handle(id);
    }

    void Recalculate(RVHandle object) {
        StandIn::HostCall call(engine.Parametrics());
        gSDK->ResetObject(object);
    }

    static TXString Param(RVHandle object, const RVFC::RVParam<TXString>& param) {
        return RVParametricObj(object).Get(param);
    }
};

TEST_F(SymbolObjectSpaceTest, ASearchFindsTheRoomAndTheStoredSpaceIsReadAgain) {
    // S2 at the origin covers (500, 500) and S1 at x 5000 does not, so the object stores S2.
    Space("S1", {5000, 0, 0}, "Office");
    Space("S2", {0, 0, 0}, "Custom");
    const RVHandle object = SymbolObject({500, 500, 100});
    EXPECT_EQ(Param(object, SymbolObjectParam::kSpaceID), "S2");
    // Right after placing, the room name is the custom name.
    EXPECT_EQ(Param(object, SymbolObjectParam::kSpaceRoomName), "Own name");
    EXPECT_EQ(Param(object, SymbolObjectParam::kSpaceRoomNumber), "S2-no");
    EXPECT_EQ(Param(object, SymbolObjectParam::kSpaceBuilding), "B");

    Recalculate(object);
    // After a recalculation the room name is the display name, so later passes take the name from
    // a different field than placing does.
    EXPECT_EQ(Param(object, SymbolObjectParam::kSpaceRoomName), "Custom (shown)");
}

TEST_F(SymbolObjectSpaceTest, MovedOutOfItsSpaceTheLinkIsClearedButADeletedSpaceLeavesIt) {
    const RVHandle space = Space("S1", {0, 0, 0}, "Office");
    const RVHandle moved = SymbolObject({500, 500, 100});
    const RVHandle stays = SymbolObject({600, 600, 100});
    ASSERT_EQ(Param(moved, SymbolObjectParam::kSpaceID), "S1");

    // x 3000 is outside the square from 0 to 1000, and the recalculation clears all four space
    // parameters to empty.
    gSDK->SetObjectMatrix(moved, StandIn::PlacementAt({3000, 500, 100}, 0));
    Recalculate(moved);
    for (const RVFC::RVParam<TXString>& param :
         {SymbolObjectParam::kSpaceID, SymbolObjectParam::kSpaceRoomName, SymbolObjectParam::kSpaceRoomNumber,
          SymbolObjectParam::kSpaceBuilding})
        EXPECT_EQ(Param(moved, param), "") << param.name;

    gSDK->DeleteObject(space, 1);
    // With the space deleted, the object still inside its old outline keeps the stored ID and room
    // name.
    Recalculate(stays);
    EXPECT_EQ(Param(stays, SymbolObjectParam::kSpaceID), "S1");
    EXPECT_EQ(Param(stays, SymbolObjectParam::kSpaceRoomName), "Office");
}

// Names are shared by every kind: a polygon that now holds the stored space's
// name stands for no space and has no room to give.
TEST_F(SymbolObjectSpaceTest, AStoredSpaceNameNowHeldByAPolygonGivesNoRoom) {
    const RVHandle space = Space("S1", {0, 0, 0}, "Office");
    const RVHandle object = SymbolObject({500, 500, 0});
    ASSERT_EQ(Param(object, SymbolObjectParam::kSpaceID), "S1");
    ASSERT_TRUE(gSDK->DeleteObject(space, 1));
    RVPolyline2D square;
    square.closed = true;
    square.vertices = {{{0, 0}}, {{1000, 0}}, {{1000, 1000}}, {{0, 1000}}};
    // Naming the polygon S1 makes the stored space name point at an object that is not a Space.
    gSDK->SetObjectName(gSDK->CreatePolygon2D(square), "S1");

    Recalculate(object);
    EXPECT_EQ(Param(object, SymbolObjectParam::kSpaceRoomName), "");
    EXPECT_EQ(Param(object, SymbolObjectParam::kSpaceRoomNumber), "");
    EXPECT_EQ(Param(object, SymbolObjectParam::kSpaceBuilding), "");
}

TEST_F(SymbolObjectSpaceTest, HeightDecidesForAnotherLevel) {
    Space("S1", {0, 0, 0}, "Office");
    struct Case {
        double z;
        bool inside;
    };
    // The space floor is at z 0 with net height 2500: z 100 and exactly 2500 count as inside,
    // while 2600 above and -50 below do not.
    for (const Case& c : {Case{100, true}, Case{2500, true}, Case{2600, false}, Case{-50, false}}) {
        const RVHandle object = SymbolObject({500, 500, c.z});
        EXPECT_EQ(Param(object, SymbolObjectParam::kSpaceID) == "S1", c.inside) << c.z;
    }
}

TEST_F(SymbolObjectSpaceTest, ATurnedSpaceHoldsWhatLiesInsideItsTurnedOutline) {
    // Turned by 90 degrees about its insertion point, the square covers x
    // from -1000 to 0.
    Space("S1", {0, 0, 0}, "Office", 90);
    const RVHandle inside = SymbolObject({-500, 500, 100});
    const RVHandle outside = SymbolObject({500, 500, 100});
    EXPECT_EQ(Param(inside, SymbolObjectParam::kSpaceID), "S1");
    // An object in no space gets the ID "0" here, not an empty string.
    EXPECT_EQ(Param(outside, SymbolObjectParam::kSpaceID), "0");
}

TEST_F(SymbolObjectSpaceTest, APolygonCountsOnlyOnTheObjectsLevel) {
    RVPolyline2D square;
    square.closed = true;
    square.vertices = {{{0, 0}}, {{1000, 0}}, {{1000, 1000}}, {{0, 1000}}};
    const RVHandle polygon = gSDK->CreatePolygon2D(square);
    gSDK->SetObjectName(polygon, "Zone A");
    // The polygon lies at z 0. Points at z 0 and 0.005 count as on its level, z 300 does not, and
    // (1500, 500) falls outside the square. Every miss leaves PolyName empty.
    EXPECT_EQ(Param(SymbolObject({500, 500, 0}), SymbolObjectParam::kPolyName), "Zone A");
    EXPECT_EQ(Param(SymbolObject({500, 500, 0.005}), SymbolObjectParam::kPolyName), "Zone A");
    EXPECT_EQ(Param(SymbolObject({500, 500, 300}), SymbolObjectParam::kPolyName), "");
    EXPECT_EQ(Param(SymbolObject({1500, 500, 0}), SymbolObjectParam::kPolyName), "");
}

TEST_F(SymbolObjectSpaceTest, ABoundaryToleranceKeepsPointsNearAnEdgeOutside) {
    RVPolyline2D square;
    square.closed = true;
    square.vertices = {{{0, 0}}, {{1000, 0}}, {{1000, 1000}}, {{0, 1000}}};
    const RVHandle polygon = gSDK->CreatePolygon2D(square);
    const RVHandle object = SymbolObject({995, 500, 0});
    bool sameLevel = false;
    // The object is 5 from the right edge. With tolerance 0 it is inside and on the same level; a
    // tolerance of 10 makes that band count as outside.
    EXPECT_TRUE(IsInsideObjectBoundary(object, {0, 0, 0}, polygon, sameLevel, 0));
    EXPECT_TRUE(sameLevel);
    EXPECT_FALSE(IsInsideObjectBoundary(object, {0, 0, 0}, polygon, sameLevel, 10));
    // Passing a symbol object as the boundary gives false.
    EXPECT_FALSE(IsInsideObjectBoundary(object, {0, 0, 0}, object, sameLevel, 0)) << "a symbol object has no outline";
}

}  // namespace
