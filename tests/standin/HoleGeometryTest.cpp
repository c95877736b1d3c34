/*
 * Tests the host SDK calls that give a parametric object a hole solid, attach aux objects, and
 * open or close polygons. The fixture creates a parametric object at the origin, builds cube
 * solids by extruding a centred square outline, and measures a solid's volume through the engine's
 * solid lookup for the current document. The tests check that a new hole solid replaces the old
 * one inside an undo event and survives duplication and save-and-reopen. They also check that
 * every refused owner and solid pair leaves the document dump unchanged.
 */
#include <gtest/gtest.h>

#include "DocumentChecks.h"
#include "ModuleFixture.h"
#include "rvfc/SDKLayer.h"

namespace hole_geometry_test {

class HoleGeometryTest : public ModuleFixture {
protected:
    // Creates the parametric object at the origin that each test uses as the owner of holes and
    // aux objects.
    RVHandle Object() { return sdk.CreateParametricAtPoint("NK_Void", 0, 0, 0, true); }
    // Extrudes the square outline from 0 to size, giving a cube of side size, so Block(200) has a
    // volume of 200*200*200 = 8,000,000. The outline is deleted afterwards so that only the solid
    // remains.
    RVHandle Block(double size) {
        const RVHandle outline = sdk.CreateRectangle({size / 2, -size / 2, -size / 2, size / 2});
        const RVHandle block = sdk.CreateExtrusion(outline, 0, size);
        sdk.DeleteObject(outline, 0);
        return block;
    }
    // Resolves the SDK handle to the engine's object and asks the current document's solids for
    // that object's volume.
    double Volume(RVHandle h) { return engine.Solids().Of(doc(), engine.Resolve(h)).Volume(); }

    // The base fixture is built before this member is initialised, so its engine already exists
    // when the SDK reference is bound.
    HostSDK& sdk = engine.SDK();
};

TEST_F(HoleGeometryTest, AHoleSolidReplacesTheOneBeforeAndIsKeptBySavingUndoAndCopies) {
    const RVHandle object = Object();
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(sdk.GetObjectHoleGeometry(object), nullptr);
    const RVHandle first = Block(100);
    ASSERT_TRUE(sdk.SetObjectHoleGeometry(object, first));
    EXPECT_EQ(sdk.GetObjectHoleGeometry(object), first);
    // Setting a hole adds no drawn member to the object.
    EXPECT_EQ(sdk.GetFirstMemberObject(object), nullptr) << "the hole is not drawn";

    // The replacement runs inside an undo event, with the object recorded before the change.
    sdk.BeginUndoEvent(RVUndoEvent::kCommand);
    sdk.UndoRecordBeforeModify(object);
    const RVHandle second = Block(200);
    ASSERT_TRUE(sdk.SetObjectHoleGeometry(object, second));
    sdk.EndUndoEvent();
    EXPECT_EQ(sdk.GetObjectTypeCode(first), 0) << "the old hole solid is deleted";
    EXPECT_NEAR(Volume(sdk.GetObjectHoleGeometry(object)), 200.0 * 200 * 200, 1e-3);

    const RVHandle copy = sdk.DuplicateObject(object);
    const RVHandle copiedHole = sdk.GetObjectHoleGeometry(copy);
    ASSERT_NE(copiedHole, nullptr);
    EXPECT_NE(copiedHole, second) << "a copy cuts with its own hole solid";
    sdk.DeleteObject(copy, 0);

    // The object is found again by its internal index after reopening, not by its handle.
    const int32_t index = sdk.GetObjectInternalIndex(object);
    ASSERT_TRUE(SaveAndReopen(engine));
    EXPECT_NEAR(Volume(sdk.GetObjectHoleGeometry(sdk.GetObjectByInternalIndex(index))), 200.0 * 200 * 200, 1e-3);
    // A null solid clears the hole.
    ASSERT_TRUE(sdk.SetObjectHoleGeometry(sdk.GetObjectByInternalIndex(index), nullptr));
    EXPECT_EQ(sdk.GetObjectHoleGeometry(sdk.GetObjectByInternalIndex(index)), nullptr);
}

TEST_F(HoleGeometryTest, OnlyBodiesBecomeHolesOfParametricObjects) {
    const RVHandle object = Object();
    const RVHandle wall = sdk.CreateWall({{0, 0}, {1000, 0}, 100, 1000});
    const RVHandle line = sdk.CreateLine2D({0, 0}, {10, 0});
    const RVHandle block = Block(100);
    // This block is deleted straight away, so it serves as a stale handle.
    const RVHandle gone = Block(100);
    sdk.DeleteObject(gone, 1);
    struct Case {
        RVHandle object;
        RVHandle solid;
    };
    // Refused pairs are a block as the owner, a null owner, a 2D line, a wall, a deleted solid,
    // and the object as its own hole.
    const Case refused[] = {{block, Block(50)}, {nullptr, block}, {object, line},
                            {object, wall},     {object, gone},   {object, object}};
    // The dump is taken after Block(50) was created inside the table, so only the refused calls
    // are compared.
    const std::string before = doc().Dump();
    for (const Case& c : refused) EXPECT_FALSE(sdk.SetObjectHoleGeometry(c.object, c.solid));
    EXPECT_EQ(DocumentDifference(before, doc().Dump()), "");
    EXPECT_EQ(sdk.GetObjectHoleGeometry(object), nullptr);
}

TEST_F(HoleGeometryTest, AuxObjectsJoinAParametricObjectsProfilesOrHangOnOtherObjects) {
    const RVHandle object = Object();
    const RVHandle block = Block(100);
    // The profile group does not exist until the first aux object is added.
    ASSERT_EQ(sdk.GetParametricProfileGroup(object), nullptr);
    ASSERT_TRUE(sdk.AddAuxObject(object, block));
    const RVHandle profiles = sdk.GetParametricProfileGroup(object);
    ASSERT_NE(profiles, nullptr);
    EXPECT_EQ(sdk.GetFirstAuxObject(object), profiles);
    EXPECT_EQ(sdk.GetFirstMemberObject(profiles), block);
    const RVHandle second = Block(50);
    ASSERT_TRUE(sdk.AddAuxObject(object, second));
    // The second aux object joins the same group, straight after the first one.
    EXPECT_EQ(sdk.GetNextObject(block), second) << "into the same group";

    // An owner that is not parametric takes the aux object directly as its first aux object.
    const RVHandle group = sdk.CreateEmptyGroup();
    const RVHandle locus = sdk.CreateLocus3D({0, 0, 0});
    ASSERT_TRUE(sdk.AddAuxObject(group, locus));
    EXPECT_EQ(sdk.GetFirstAuxObject(group), locus);
    // The locus cannot take the group that already holds it.
    EXPECT_FALSE(sdk.AddAuxObject(locus, group)) << "an object holding the owner";
    EXPECT_FALSE(sdk.AddAuxObject(object, object));
    EXPECT_FALSE(sdk.AddAuxObject(object, nullptr));
}

TEST_F(HoleGeometryTest, PolygonsOpenAndClose) {
    // Both polygons start open, because their closed flag is false.
    const RVHandle polygon = sdk.CreatePolygon2D({{{{0, 0}}, {{100, 0}}, {{100, 100}}}, false});
    const RVHandle polygon3D = sdk.CreatePolygon3D({{{0, 0, 0}, {100, 0, 0}, {0, 0, 100}}, false});
    for (const RVHandle h : {polygon, polygon3D}) ASSERT_TRUE(sdk.SetPolygonClosed(h, true));
    RVPolyline2D outline;
    ASSERT_TRUE(sdk.GetPolygon2D(polygon, outline));
    EXPECT_TRUE(outline.closed);
    RVPolygon3D vertices;
    ASSERT_TRUE(sdk.GetPolygon3D(polygon3D, vertices));
    EXPECT_TRUE(vertices.closed);
    ASSERT_TRUE(sdk.SetPolygonClosed(polygon, false));
    ASSERT_TRUE(sdk.GetPolygon2D(polygon, outline));
    EXPECT_FALSE(outline.closed);
    // A line is not a polygon, so closing it is refused.
    EXPECT_FALSE(sdk.SetPolygonClosed(sdk.CreateLine2D({0, 0}, {1, 1}), true));
    EXPECT_FALSE(sdk.SetPolygonClosed(nullptr, true));
}

}  // namespace hole_geometry_test
