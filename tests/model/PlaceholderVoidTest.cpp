#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "ResourceFolderFixture.h"
#include "core/records/SharedParams.h"
#include "entry/interfaces/INRSK_VoidTypeDefinition_Placeholders.h"
#include "model/placeholders/RVMEPPlaceholderObj.h"
#include "rvfc/RVCOMPtr.h"
#include "rvfc/SDKLayer.h"
#include "settings/IMEPMaterialSupport.h"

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

}  // namespace
