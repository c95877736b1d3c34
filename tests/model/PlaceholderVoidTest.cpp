#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <optional>
#include <utility>
#include <vector>

#include "ResourceFolderFixture.h"
#include "core/records/SharedParams.h"
#include "entry/interfaces/INRSK_VoidTypeDefinition_Placeholders.h"
#include "geometry/SolidBooleans.h"
#include "geometry/WallBody.h"
#include "model/placeholders/RVMEPPlaceholderObj.h"
#include "rvfc/RVCOMPtr.h"
#include "rvfc/SDKLayer.h"
#include "settings/IMEPMaterialSupport.h"
#include "voids/CrossingShapes.h"

using namespace Norvaskel;
using RerureVidez::Extension::INRSK_VoidTypeDefinition_Placeholders;
using RVFC::RVObjects::RVParametricObj;

namespace {

class PlaceholderVoidTest : public ResourceFolderFixture {
protected:
    PlaceholderVoidTest() {
        WriteResource("Ducting - Materials/Steel.csv",
                      "Roughness;0.15\nArticle;Nominal;Outer;Inner;Thickness;MaxLength;UseAsWidth;UseAsHeight;"
                      "UseInLists;UseForSizing\n"
                      "A1;200;200;198;1;0;TRUE;TRUE;TRUE;TRUE\nA2;400;400;398;1;0;TRUE;TRUE;TRUE;TRUE\n");
        const RVFC::RVCOMPtr<RerureVidez::Objects::IMEPMaterialSupport> support(
            RerureVidez::Objects::IMEPMaterialSupport::kID);
        support->ReloadMaterials(2);
    }
    RVHandle Duct(std::vector<RVPoint3D> points, const char* shape, const char* width, const char* height) {
        const RVHandle object =
            CreateMEPPlaceholderOnPath(sdk.CreatePolygon3D({std::move(points), false}), Discipline::kDucting);
        RVParametricObj duct(object);
        EXPECT_TRUE(duct.Set(SharedParam::kShape, shape));
        EXPECT_TRUE(duct.Set(SharedParam::kMaterial, "Steel"));
        EXPECT_TRUE(duct.Set(SharedParam::kWidthText, width));
        EXPECT_TRUE(duct.Set(SharedParam::kHeightText, height));
        return object;
    }
    const StandIn::Geometry::Solid& Solid(RVHandle body) { return engine.Solids().Of(doc(), engine.Resolve(body)); }

    HostSDK& sdk = engine.SDK();
    INRSK_VoidTypeDefinition_Placeholders voids{nullptr};
};

TEST_F(PlaceholderVoidTest, NamesAndDisciplinesAreThoseOfThePlaceholderTypes) {
    EXPECT_EQ(voids.GetObjectNames(),
              (std::vector<TXString>{"NK_DuctPlaceholder", "NK_PipePlaceholder", "NK_CablecarrierPlaceholder"}));
    EXPECT_EQ(voids.GetDisciplineByName("NK_DuctPlaceholder"), 2);
    EXPECT_EQ(voids.GetDisciplineByName("NK_PipePlaceholder"), 1);
    EXPECT_EQ(voids.GetDisciplineByName("NK_CablecarrierPlaceholder"), 3);
    EXPECT_EQ(voids.GetDisciplineByName("nk_ductplaceholder"), 0);
    RVHandle group = sdk.CreateEmptyGroup();
    EXPECT_EQ(voids.GetDisciplineOfObject(group), 0);
    int32_t status = 0;
    EXPECT_EQ(voids.CreateVoidBody(group, status), nullptr);
    EXPECT_EQ(status, 1);
}

TEST_F(PlaceholderVoidTest, ARoundDuctGivesACylinderAlongItsFirstSegment) {
    const RVHandle duct = Duct({{0, 0, 3000}, {5000, 0, 3000}}, "0", "200", "");
    int32_t status = -1;
    const RVHandle body = voids.CreateVoidBody(duct, status);
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(status, 0);
    const auto& solid = Solid(body);
    ASSERT_TRUE(solid.IsValidClosedSolid());
    EXPECT_NEAR(solid.Volume(), std::numbers::pi * 100 * 100 * 5000, 1e-3 * solid.Volume());
    const auto box = solid.Bounds();
    EXPECT_NEAR(box.min.x, 0, 0.5);
    EXPECT_NEAR(box.max.x, 5000, 0.5);
    EXPECT_NEAR(box.min.z, 2900, 0.5);
    EXPECT_NEAR(box.max.z, 3100, 0.5);
}

TEST_F(PlaceholderVoidTest, ARectangularDuctGivesABoxAndAFallingOneStillCoversItsSegment) {
    int32_t status = -1;
    const RVHandle level = voids.CreateVoidBody(Duct({{0, 0, 0}, {0, 1000, 0}}, "1", "400", "200"), status);
    ASSERT_NE(level, nullptr);
    EXPECT_NEAR(Solid(level).Volume(), 400.0 * 200 * 1000, 1);
    const auto box = Solid(level).Bounds();
    EXPECT_NEAR(box.max.x - box.min.x, 400, 0.5);
    EXPECT_NEAR(box.max.z - box.min.z, 200, 0.5);

    const RVHandle falling = voids.CreateVoidBody(Duct({{0, 0, 1000}, {0, 0, 0}}, "1", "400", "200"), status);
    ASSERT_NE(falling, nullptr);
    const auto down = Solid(falling).Bounds();
    EXPECT_NEAR(down.min.z, 0, 0.5);
    EXPECT_NEAR(down.max.z, 1000, 0.5);
    EXPECT_EQ(voids.CreateVoidBody(Duct({{0, 0, 0}, {0, 1000, 0}}, "7", "400", "200"), status), nullptr);
    EXPECT_EQ(status, 1);
}

// The void generation crosses a placeholder with a wall from its centre line
// and section: they must be the body the provider builds, whichever way the
// run heads and whatever its section.
TEST_F(PlaceholderVoidTest, APlaceholdersStraightRunIsTheBodyItsProviderBuilds) {
    struct Case {
        const char* name;
        std::vector<RVPoint3D> path;
        const char* shape;
    };
    const std::vector<Case> cases{
        {"round, level and slanted", {{0, 0, 1500}, {1200, 1700, 1500}}, "0"},
        {"rectangular, rising", {{300, -900, 800}, {1300, 1000, 1900}}, "1"},
        {"oval, falling back", {{2000, 1000, 2400}, {900, -800, 1300}}, "2"},
        {"rectangular, straight up", {{500, 500, 0}, {500, 500, 3000}}, "1"},
    };
    const HostLayer wall = WallLayer({-5000, 0}, {5000, 0}, 200, 0, 3000);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const RVHandle duct = Duct(c.path, c.shape, "400", "200");
        const std::optional<StraightRun> run = PlaceholderRun(duct);
        ASSERT_TRUE(run.has_value());
        int32_t status = -1;
        const RVHandle body = voids.CreateVoidBody(duct, status);
        ASSERT_NE(body, nullptr);
        const StandIn::Geometry::Box3D kernel = Solid(body).ExactBounds();
        const BoundingCube box = run->Box();
        for (const auto& [mine, theirs] : {std::pair{box.min, kernel.min}, std::pair{box.max, kernel.max}}) {
            EXPECT_NEAR(mine.x, theirs.x, 1e-6);
            EXPECT_NEAR(mine.y, theirs.y, 1e-6);
            EXPECT_NEAR(mine.z, theirs.z, 1e-6);
        }
        const RunCrossing crossing = CrossLayer(*run, wall);
        if (crossing.kind != CrossingKind::kCrossing) continue;
        bool failed = false;
        const StandIn::Geometry::Solid common = StandIn::Geometry::Common(
            Solid(body), StandIn::Geometry::WallSolid({-5000, 0}, {5000, 0}, 200, 3000, 0, {}), failed);
        ASSERT_FALSE(common.Empty());
        const StandIn::Geometry::Box3D through = common.ExactBounds();
        EXPECT_NEAR(crossing.box.Width(), through.max.x - through.min.x, 1e-6);
        EXPECT_NEAR(crossing.box.Height(), through.max.z - through.min.z, 1e-6);
        EXPECT_NEAR(crossing.box.min.y, through.min.y, 1e-6);
    }
    EXPECT_FALSE(PlaceholderRun(Duct({{0, 0, 0}, {0, 1000, 0}}, "7", "400", "200")).has_value());
}

}  // namespace
