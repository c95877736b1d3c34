#include <gtest/gtest.h>

#include "ModuleFixture.h"
#include "model/circuits/LayerViewGuard.h"
#include "rvfc/SDKLayer.h"

using namespace Norvaskel;

class LayerViewGuardTest : public ModuleFixture {
protected:
    RVHandle Layer() { return gSDK->GetActiveLayer(); }
};

TEST_F(LayerViewGuardTest, PlanIsForcedAndTheSavedViewGivenBack) {
    RVTransformMatrix turned;
    turned.row1 = {0, 1, 0};
    turned.row2 = {-1, 0, 0};
    gSDK->SetCurrentViewCode(4, 1);
    gSDK->SetLayerProjection(Layer(), 2, 0, 0);
    gSDK->SetLayerRenderMode(Layer(), 5, 1, 0);
    gSDK->SetLayerViewMatrix(Layer(), turned);

    LayerViewGuard guard;
    guard.ForcePlanView();
    EXPECT_EQ(gSDK->GetLayerProjection(Layer()), RVProjection::kPlan);
    // What the work changes meanwhile is put back.
    gSDK->SetCurrentViewCode(1, 1);
    gSDK->SetLayerRenderMode(Layer(), 0, 1, 0);
    gSDK->SetLayerViewMatrix(Layer(), RVTransformMatrix{});
    guard.Restore();
    EXPECT_EQ(gSDK->GetCurrentViewCode(), 4);
    EXPECT_EQ(gSDK->GetLayerProjection(Layer()), 2);
    EXPECT_EQ(gSDK->GetLayerRenderMode(Layer()), 5);
    RVTransformMatrix matrix;
    gSDK->GetLayerViewMatrix(Layer(), matrix);
    EXPECT_EQ(matrix, turned);
}

TEST_F(LayerViewGuardTest, APlanLayerIsLeftAloneAndNothingIsRestoredUnasked) {
    {
        LayerViewGuard guard;
        guard.ForcePlanView();
        gSDK->SetLayerRenderMode(Layer(), 3, 1, 0);
        guard.Restore();  // the projection was not changed: nothing to give back
    }
    EXPECT_EQ(gSDK->GetLayerRenderMode(Layer()), 3);

    gSDK->SetLayerProjection(Layer(), 1, 0, 0);
    {
        LayerViewGuard guard;
        guard.ForcePlanView();
    }
    EXPECT_EQ(gSDK->GetLayerProjection(Layer()), RVProjection::kPlan);  // no restore on destruction
}
