#include <gtest/gtest.h>

#include "DocumentChecks.h"
#include "HostSDK.h"
#include "ModuleFixture.h"

using namespace StandIn;

namespace {

class ControlPointsTest : public ModuleFixture {
protected:
    ControlPointsTest() { duct = engine.SDK().CreateParametricAtPoint("NK_DuctComponent", 0, 0, 0, 0); }

    RVPoint3D Point(int32_t index) {
        RVPoint3D point{-1, -1, -1};
        EXPECT_TRUE(engine.SDK().GetControlPoint(duct, index, point));
        return point;
    }

    RVHandle duct = nullptr;
};

TEST_F(ControlPointsTest, APointKeepsItsPlaceWhenTheCountChanges) {
    HostSDK& sdk = engine.SDK();
    ASSERT_TRUE(sdk.CreateControlPoints(duct, 2));
    ASSERT_TRUE(sdk.SetControlPoint(duct, 1, {10, 20, 30}, true, false, 1));
    ASSERT_TRUE(sdk.CreateControlPoints(duct, 3));
    EXPECT_EQ(Point(1), (RVPoint3D{10, 20, 30}));
    EXPECT_EQ(Point(2), (RVPoint3D{0, 0, 0}));
    ASSERT_TRUE(sdk.CreateControlPoints(duct, 1));
    RVPoint3D point;
    EXPECT_FALSE(sdk.GetControlPoint(duct, 1, point));
    EXPECT_TRUE(sdk.ClearControlPoints(duct));
    EXPECT_FALSE(sdk.GetControlPoint(duct, 0, point));
}

TEST_F(ControlPointsTest, OnlyALiveParametricObjectCarriesControlPoints) {
    HostSDK& sdk = engine.SDK();
    const RVHandle line = sdk.CreateLine2D({0, 0}, {100, 0});
    EXPECT_FALSE(sdk.CreateControlPoints(line, 1));
    EXPECT_FALSE(sdk.CreateControlPoints(duct, 0));
    EXPECT_FALSE(sdk.SetControlPoint(duct, 0, {1, 1, 1}, false, false, 0));
    ASSERT_TRUE(sdk.CreateControlPoints(duct, 1));
    sdk.DeleteObject(duct, 0);
    RVPoint3D point;
    EXPECT_FALSE(sdk.GetControlPoint(duct, 0, point));
    EXPECT_FALSE(sdk.SetControlPoint(duct, 0, {1, 1, 1}, false, false, 0));
}

TEST_F(ControlPointsTest, ControlPointsAreUndoneAndSavedWithTheirObject) {
    ASSERT_TRUE(UndoneByItsStep(engine, [&] {
        engine.SDK().UndoRecordBeforeModify(duct);
        engine.SDK().CreateControlPoints(duct, 2);
        engine.SDK().SetControlPoint(duct, 1, {5, 6, 7}, false, true, 4);
    }));
    ASSERT_TRUE(engine.SDK().CreateControlPoints(duct, 2));
    ASSERT_TRUE(engine.SDK().SetControlPoint(duct, 1, {5, 6, 7}, false, true, 4));
    const std::string before = doc().Dump();
    ASSERT_TRUE(SaveAndReopen(engine));
    EXPECT_EQ(doc().Dump(), before);
}

TEST_F(ControlPointsTest, TheHandlesShowWhereTheObjectWasMoved) {
    ASSERT_TRUE(engine.SDK().CreateControlPoints(duct, 1));
    ASSERT_TRUE(engine.SDK().SetControlPoint(duct, 0, {100, 0, 0}, false, false, 0));
    ASSERT_TRUE(engine.SDK().MoveObject3D(duct, 0, 50, 0, false));
    const std::vector<RVPoint3D> expected{{100, 50, 0}};
    EXPECT_EQ(engine.Handles().ControlPoints(engine.Resolve(duct)), expected);
}

}  // namespace
