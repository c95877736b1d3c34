#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "ModuleFixture.h"
#include "RecordFormats.h"
#include "model/path/RVPathObj.h"
#include "rvfc/RVPolygon2DObj.h"
#include "rvfc/SDKLayer.h"

using namespace Norvaskel;

namespace {

class PathObjectTest : public ModuleFixture {
protected:
    PathObjectTest() { StandIn::DefineParametricFormat(doc(), kType, "Duct"); }

    RVHandle OnPath(RVHandle path, RVHandle profile = nullptr) {
        return sdk.CreateParametricOnPath(kType, path, profile);
    }
    RVHandle On3DPath(std::vector<RVPoint3D> points) { return OnPath(sdk.CreatePolygon3D({std::move(points), false})); }
    std::vector<RVPoint3D> WorldPath(RVHandle object) {
        RVPolygon3D path;
        RVPathObj(object).GetPath3D(path, true);
        return path.vertices;
    }
    const StandIn::Geometry::Solid& Solid(RVHandle body) { return engine.Solids().Of(doc(), engine.Resolve(body)); }
    RVBox3D Bounds(RVHandle h) {
        RVBox3D box;
        sdk.GetObjectBounds3D(h, box);
        return box;
    }
    static SectionSize Section(int32_t shape, double wo, double ho, double wi = 0, double hi = 0) {
        SectionSize s;
        s.Shape = shape;
        s.Width.Outer = wo, s.Height.Outer = ho, s.Width.Inner = wi, s.Height.Inner = hi;
        return s;
    }

    static constexpr const char* kType = "NK_DuctComponent";
    HostSDK& sdk = engine.SDK();
};

std::vector<double> Heights(const std::vector<RVPoint3D>& points) {
    std::vector<double> z;
    for (const RVPoint3D& p : points) z.push_back(std::round(p.z * 1e9) / 1e9);
    return z;
}

TEST_F(PathObjectTest, LoadsEveryKindOfPath) {
    const RVPathObj level(OnPath(sdk.CreatePolygon2D({{{{10, 10}}, {{110, 10}}}, false})));
    RVPolygon3D path;
    level.GetPath3D(path, false);
    EXPECT_EQ(path.vertices, (std::vector<RVPoint3D>{{0, 0, 0}, {100, 0, 0}}));
    level.GetPath3D(path, true);
    EXPECT_EQ(path.vertices[1], (RVPoint3D{110, 10, 0}));

    // A curve gives its pieces' vertices and keeps a last one apart.
    const RVHandle curve = sdk.CreateNurbsCurve({0, 0, 0}, kNurbsControlVertex, 1);
    sdk.AddNurbsVertex(curve, {300, 0, 0}, kNurbsControlVertex);
    sdk.AddNurbsVertex(curve, {300, 0.005, 0}, kNurbsControlVertex);
    const RVPathObj curved(OnPath(curve));
    curved.GetPath3D(path, false);
    EXPECT_EQ(path.vertices.size(), 2u) << "the last vertex lies within 0.01 of the one before";
    EXPECT_EQ(curved.GetPath2D().vertices.size(), 2u);

    const RVPathObj none(sdk.CreateParametricAtPoint(kType, 0, 0, 0, 0));
    EXPECT_EQ(none.GetPathObject(), nullptr);
    none.GetPath3D(path, true);
    EXPECT_TRUE(path.vertices.empty());
    EXPECT_EQ(none.GetEndDirection(true), (RVVector2D{0, 0}));
}

TEST_F(PathObjectTest, EndDirectionsInPlan) {
    const RVPathObj run(On3DPath({{0, 0, 0}, {3, 4, 0}, {3, 4, 100}}));
    EXPECT_EQ(run.GetEndDirection(true), (RVVector2D{0.6, 0.8}));
    EXPECT_EQ(run.GetEndDirection(false), (RVVector2D{0, 0})) << "a riser at the end has no plan direction";
}

TEST_F(PathObjectTest, ApplySlopeAndDivideSlopeRewriteThePathAsACurve) {
    const RVHandle stepped = On3DPath({{0, 0, 10}, {100, 0, 10}, {100, 0, 5}, {200, 0, 5}});
    RVPathObj(stepped).ApplySlope(0.02);
    EXPECT_EQ(sdk.GetObjectTypeCode(RVPathObj(stepped).GetPathObject()), RVObjectType::kCurve);
    EXPECT_EQ(Heights(WorldPath(stepped)), (std::vector<double>{10, 8, 5, 6}));

    const RVHandle divided = On3DPath({{0, 0, 10}, {50, 0, 0}, {100, 0, 0}});
    RVPathObj(divided).DivideSlope();
    EXPECT_EQ(Heights(WorldPath(divided)), (std::vector<double>{10, 5, 0}));

    // Nothing to slope: the path stays as it was.
    const RVHandle lone = On3DPath({{0, 0, 10}});
    const RVHandle before = RVPathObj(lone).GetPathObject();
    RVPathObj(lone).ApplySlope(0.5);
    EXPECT_EQ(RVPathObj(lone).GetPathObject(), before);
}

TEST_F(PathObjectTest, RewrittenPathsOnARaisedLayerNeitherSinkNorRise) {
    const RVHandle layer = sdk.GetActiveLayer();
    sdk.SetLayerElevation(layer, 3000);
    // Made on the layer, the path stands 200 above its elevation.
    const RVHandle run = On3DPath({{0, 0, 200}, {1000, 0, 200}, {1000, 500, 100}});
    const std::vector<RVPoint3D> world = WorldPath(run);
    EXPECT_EQ(world[0], (RVPoint3D{0, 0, 200})) << "object coordinates stand on the layer";
    const size_t objects = doc().SlotCount();

    RVPathObj(run).ApplySlope(0);  // level stretches keep their heights
    EXPECT_EQ(Heights(WorldPath(run)), (std::vector<double>{200, 200, 200}));
    RVPathObj(run).DivideSlope();
    EXPECT_EQ(Heights(WorldPath(run)), (std::vector<double>{200, 200, 200}));
    ReversePathDirection(run);
    ReversePathDirection(run);
    EXPECT_EQ(WorldPath(run), (std::vector<RVPoint3D>{{0, 0, 200}, {1000, 0, 200}, {1000, 500, 200}}));
    // Each rewrite leaves one path and no temporary polygon behind.
    std::size_t alive = 0;
    for (StandIn::ObjectId id = static_cast<StandIn::ObjectId>(objects); id < doc().SlotCount(); ++id)
        alive += doc().Alive(id) ? 1 : 0;
    EXPECT_EQ(alive, 1u);
}

TEST_F(PathObjectTest, ReversingFlipsPolygonAndCurvePathsOnly) {
    const RVHandle planar = OnPath(sdk.CreatePolygon2D({{{{0, 0}}, {{100, 0}, 0}, {{100, 100}}}, false}));
    ReversePathDirection(planar);
    EXPECT_EQ(RVPathObj(planar).GetPath2D().vertices.front(), (RVPoint2D{100, 100}));
    EXPECT_EQ(engine.Journal().Regenerations().back(), engine.Resolve(planar));

    const RVHandle curve = sdk.CreateNurbsCurve({0, 0, 0}, kNurbsControlVertex, 1);
    sdk.AddNurbsVertex(curve, {0, 300, 0}, kNurbsControlVertex);
    const RVHandle curved = OnPath(curve);
    ReversePathDirection(curved);
    EXPECT_EQ(WorldPath(curved).front(), (RVPoint3D{0, 300, 0}));

    const RVHandle polygon3D = On3DPath({{0, 0, 0}, {50, 0, 0}});
    const RVHandle path = RVPathObj(polygon3D).GetPathObject();
    ReversePathDirection(polygon3D);
    EXPECT_EQ(RVPathObj(polygon3D).GetPathObject(), path);
    EXPECT_EQ(WorldPath(polygon3D).front(), (RVPoint3D{0, 0, 0}));
    EXPECT_EQ(engine.Journal().Regenerations().back(), engine.Resolve(polygon3D));
    ReversePathDirection(sdk.CreateRectangle({1, 0, 0, 1}));  // not a path object: nothing happens
}

TEST_F(PathObjectTest, SectionProfilesWithHolesOpenTraysAndCustomProfiles) {
    const RVPathObj run(On3DPath({{0, 0, 0}, {1000, 0, 0}}));
    const RVHandle hollow = run.CreateSectionProfile(Section(SectionShape::kRectangular, 200, 100, 190, 90), true,
                                                     false, 0, false, ComponentType::kUnknown);
    ASSERT_EQ(sdk.GetObjectTypeCode(hollow), RVObjectType::kPolygon2D);
    RVFC::RVObjects::RVPolygon2DObj ring(hollow);
    EXPECT_EQ(ring.GetVertices().vertices.size(), 4u);
    ASSERT_EQ(ring.GetHoles().size(), 1u);
    const RVPolyline2D hole = ring.GetHoles()[0];
    EXPECT_EQ(hole.vertices[0].point, (RVPoint2D{-95, -45}));
    EXPECT_EQ(hole.vertices[2].point, (RVPoint2D{95, 45}));

    // Swept along the run, a tray without cover is a U, one with a cover a ring.
    const RVHandle path = run.GetPathObject();
    const SectionSize tray = Section(SectionShape::kRectangular, 300, 100, 290, 90);
    const RVHandle open =
        sdk.ExtrudeAlongPath(path, run.CreateSectionProfile(tray, true, true, 0, false, ComponentType::kUnknown));
    EXPECT_TRUE(Solid(open).IsValidClosedSolid());
    EXPECT_NEAR(Solid(open).Volume(), (300 * 100 - 290 * 95) * 1000.0, 1e-2);
    EXPECT_NEAR(Bounds(open).max.z, 50, 1e-6);
    const RVHandle closed =
        sdk.ExtrudeAlongPath(path, run.CreateSectionProfile(tray, true, true, 0, true, ComponentType::kUnknown));
    EXPECT_NEAR(Solid(closed).Volume(), (300 * 100 - 290 * 90) * 1000.0, 1e-2);

    EXPECT_EQ(run.CreateSectionProfile(Section(SectionShape::kRectangular, 0, 100, 0, 90), true, false, 0, false,
                                       ComponentType::kUnknown),
              nullptr);
    const RVHandle round = run.CreateSectionProfile(Section(SectionShape::kRound, 200, 0, 180), true, false, 0, false,
                                                    ComponentType::kUnknown);
    EXPECT_NEAR(Solid(sdk.ExtrudeAlongPath(path, round)).Volume(), std::numbers::pi * (100 * 100 - 90 * 90) * 1000, 1);

    const RVHandle custom = sdk.CreateOval({10, -30, -10, 30});
    const RVPathObj shaped(OnPath(sdk.CreatePolygon3D({{{0, 0, 0}, {10, 0, 0}}, false}), custom));
    const RVHandle copy = shaped.CreateSectionProfile(Section(SectionShape::kRectangular, 200, 100), false, false, 0,
                                                      false, ComponentType::kUnknown);
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, custom);
    EXPECT_EQ(sdk.GetObjectTypeCode(copy), RVObjectType::kOval);
}

TEST_F(PathObjectTest, LoftBodyRunsFromTheStartSectionToTheEndSection) {
    const RVPathObj transition(On3DPath({{0, 0, 0}, {600, 0, 0}}));
    const size_t before = doc().SlotCount();
    const RVHandle loft = transition.CreateLoftBody(Section(SectionShape::kRectangular, 200, 100, 190, 90),
                                                    Section(SectionShape::kRectangular, 100, 100), 0, {});
    ASSERT_NE(loft, nullptr);
    EXPECT_TRUE(Solid(loft).IsValidClosedSolid());
    EXPECT_NEAR(Solid(loft).Volume(), 600.0 / 6 * (200 * 100 + 4 * 150 * 100 + 100 * 100), 1);
    RVBox3D box = Bounds(loft);
    EXPECT_NEAR(box.max.z - box.min.z, 100, 1e-6) << "the height stays upright";
    EXPECT_NEAR(box.max.y - box.min.y, 200, 1e-6);
    std::size_t alive = 0;
    for (StandIn::ObjectId id = static_cast<StandIn::ObjectId>(before); id < doc().SlotCount(); ++id)
        alive += doc().Alive(id) ? 1 : 0;
    EXPECT_EQ(alive, 1u) << "only the solid is left";

    const RVHandle moved = transition.CreateLoftBody(Section(SectionShape::kRound, 200, 0),
                                                     Section(SectionShape::kRound, 100, 0), 0, {300, 0, 0});
    box = Bounds(moved);
    EXPECT_NEAR(box.max.x, 300, 1e-6) << "the end point given replaces the path's";
    EXPECT_EQ(RVPathObj(On3DPath({{0, 0, 0}})).CreateLoftBody(Section(1, 1, 1), Section(1, 1, 1), 0, {}), nullptr);
}

TEST_F(PathObjectTest, UpdateRedrawsThePathInsideTheObject) {
    const RVHandle object = On3DPath({{0, 0, 0}, {500, 0, 100}});
    RVPathObj run(object);
    sdk.CreateLine2D({0, 0}, {1, 1});
    EXPECT_EQ(run.Update(false), -2);
    const StandIn::Engine::Regeneration regeneration(engine, engine.Resolve(object));
    const RVHandle stray = sdk.CreateLine2D({0, 0}, {1, 1});
    EXPECT_EQ(sdk.GetParentObject(stray), object);
    EXPECT_EQ(run.Update(true), -2);
    EXPECT_EQ(sdk.GetObjectTypeCode(stray), 0) << "what it drew before is gone";
    std::vector<int16_t> kinds;
    for (RVHandle m = sdk.GetFirstMemberObject(object); m; m = sdk.GetNextObject(m))
        kinds.push_back(sdk.GetObjectTypeCode(m));
    EXPECT_EQ(kinds, (std::vector<int16_t>{RVObjectType::kGroup, RVObjectType::kPolygon3D, RVObjectType::kPolygon2D}));
}

}  // namespace
