#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "ComponentDrawingFixture.h"
#include "core/records/SharedParams.h"
#include "model/components/ComponentFactory.h"
#include "model/components/LayerObjectParams.h"
#include "model/components/RVInsulationObj.h"
#include "model/components/RVMEPComponentObj.h"
#include "model/components/RVMEPSegmentObj.h"
#include "rvfc/RVCOMPtr.h"
#include "rvfc/RVParametricObj.h"
#include "rvfc/SDKLayer.h"
#include "settings/DocumentSettingsCheck.h"
#include "settings/DuctSettings.h"
#include "settings/ElectricalSettings.h"
#include "settings/IMEPMaterialSupport.h"
#include "settings/InsulationTypes.h"

using namespace Norvaskel;
using RVFC::RVObjects::RVParametricObj;

namespace {

class SegmentDrawingTest : public ComponentDrawingFixture {};

TEST_F(SegmentDrawingTest, ARectangularDuctsBodyIsItsHollowSectionTimesItsLength) {
    const RVHandle duct = Run(Discipline::kDucting, {{0, 0, 0}, {3000, 0, 0}});
    EXPECT_EQ(Members(duct, RVObjectType::kPolygon2D).size(), 1u) << "the plan outline";
    EXPECT_EQ(Members(duct, RVObjectType::kLocus3D).size(), 2u);
    EXPECT_NEAR(Volume(duct), (400.0 * 200 - 398.0 * 198) * 3000, 1e-3);
    RVBox3D box;
    ASSERT_TRUE(sdk.GetObjectBounds3D(duct, box));
    EXPECT_NEAR(box.max.z - box.min.z, 200, 1e-6) << "the height stands upright";
    EXPECT_NEAR(box.max.y - box.min.y, 400, 1e-6);
}

TEST_F(SegmentDrawingTest, InsulationWrapsTheOuterSizeAndDrawsItsOwnBody) {
    InsulationRecord wool;
    wool.Name = "Wool";
    InsulationRangeList none;
    AddInsulation(Discipline::kDucting, wool, none);
    StandIn::HostCall call(engine.Parametrics());
    const RVHandle duct = Run(Discipline::kDucting, {{0, 0, 0}, {1000, 0, 0}}, "200", "100");
    EXPECT_TRUE(RVParametricObj(duct).Set(SharedParam::kInsulationID, wool.ID));
    EXPECT_TRUE(RVParametricObj(duct).Set(SharedParam::kInsulationThickness, 25));
    sdk.ResetObject(duct);
    engine.Parametrics().Drain();
    const std::vector<RVHandle> layers = Members(duct, RVObjectType::kParametric);
    ASSERT_EQ(layers.size(), 1u);
    const RVFC::RVObjects::RVInsulationObj insulation(layers[0]);
    EXPECT_EQ(insulation.StartSection().Width.Outer, 250);
    EXPECT_EQ(insulation.StartSection().Height.Outer, 150);
    EXPECT_EQ(RVParametricObj(layers[0]).Get(LayerObjectParam::kStrMaterial), TXString("Wool"));
    EXPECT_NEAR(Volume(layers[0]), (250.0 * 150 - 200 * 100) * 1000, 1e-3);
}

TEST_F(SegmentDrawingTest, AVerticalRunHasNoPlanOutline) {
    const RVHandle riser = Run(Discipline::kDucting, {{0, 0, 0}, {0, 0, 2000}});
    EXPECT_TRUE(Members(riser, RVObjectType::kPolygon2D).empty());
    EXPECT_NEAR(Volume(riser), (400.0 * 200 - 398.0 * 198) * 2000, 1e-3);
}

TEST_F(SegmentDrawingTest, WithoutExtrusionThePathPolygonIsTheModel) {
    DuctSettings settings;
    settings.Performance_ExtrudeContent = false;
    settings.Save();
    const RVHandle duct = Run(Discipline::kDucting, {{0, 0, 0}, {1000, 0, 0}});
    EXPECT_TRUE(Members(duct, RVObjectType::kSweep).empty());
    int drawn = 0;
    for (RVHandle m = sdk.GetFirstMemberObject(duct); m; m = sdk.GetNextObject(m))
        drawn += sdk.GetObjectTypeCode(m) == RVObjectType::kPolygon3D ? 1 : 0;
    EXPECT_EQ(drawn, 1) << "beside the path object";
}

TEST_F(SegmentDrawingTest, ALadderHasRungsEveryHalfWidthButAtLeast200Apart) {
    struct Case {
        const char* width;
        std::vector<double> rungs;
    };
    for (const Case& c : {Case{"300", {200, 400, 600, 800, 1000}}, Case{"600", {300, 600, 900}}}) {
        const RVHandle ladder = Run(Discipline::kCableCarrier, {{0, 0, 0}, {1000, 0, 0}}, c.width, "100");
        std::vector<double> at;
        for (RVHandle m = sdk.GetFirstMemberObject(ladder); m; m = sdk.GetNextObject(m)) {
            if (sdk.GetObjectTypeCode(m) != RVObjectType::kGroup) continue;
            RVBox3D box;
            if (!sdk.GetObjectBounds3D(m, box) || box.max.x - box.min.x > 200) continue;  // a rail
            at.push_back(std::round((box.min.x + box.max.x) / 2));
        }
        EXPECT_EQ(at, c.rungs) << c.width;
        // Two rails of (Wo - Wi) / 2 by (Ho + Hi) / 2, and the rungs.
        EXPECT_GT(Volume(ladder), 2 * 1.0 * 99.5 * 1000);
    }
}

TEST_F(SegmentDrawingTest, ALadderOfMoreThanTwoVerticesOrNoLengthIsReported) {
    for (const std::vector<RVPoint3D>& path : {std::vector<RVPoint3D>{{0, 0, 0}, {500, 0, 0}, {500, 500, 0}},
                                               std::vector<RVPoint3D>{{0, 0, 0}, {0.05, 0, 0}}}) {
        const RVHandle ladder = Run(Discipline::kCableCarrier, path, "300", "100");
        Discipline discipline = Discipline::kNone;
        ComponentType type = ComponentType::kUnknown;
        auto wrapper = CreateMEPComponentObj(ladder, discipline, type);
        ASSERT_TRUE(wrapper);
        const RVFC::RVCOMPtr<RerureVidez::Objects::IMEPMaterialSupport> materials(
            RerureVidez::Objects::IMEPMaterialSupport::kID);
        wrapper->SetMaterialCatalogue(*materials->GetMaterials(ToCode(discipline)));
        EXPECT_EQ(wrapper->Update(true), -2);
    }
}

}  // namespace
