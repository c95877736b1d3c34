/*
 * Exercises the geometry side of the host SDK: 2D polygons and their conversions, NURBS curves
 * built vertex by vertex, and swept, extruded and lofted solids. It also covers layer elevation,
 * the plan drawing and the rvhost program that writes models and drawings from a saved document.
 * Objects are made through sdk calls that hand back handles; engine.Resolve turns a handle into
 * the document's ObjectId. engine.Solids() builds each body's Geometry::Solid when first asked,
 * keeps it, and counts builds so tests can see when it rebuilds. Rectangles and ovals are given as
 * {top, left, bottom, right}, as the bounds checks show, and expected volumes and boxes are worked
 * out from those sizes.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>

#include "DocumentChecks.h"
#include "DrawingViews.h"
#include "Engine.h"
#include "GeometryObjects.h"
#include "HostSDK.h"
#include "Layers.h"
#include "RecordFormats.h"
#include "TempFolder.h"
#include "geometry/Solid.h"

using namespace StandIn;

namespace {

// Pappus: the circle's area π·100² times the distance its centre travels, a quarter of the
// circumference of radius 500, π/2·500; about 31416 × 785.4 ≈ 2.467e7.
constexpr double kPappus = std::numbers::pi * 100 * 100 * (std::numbers::pi / 2 * 500);

class GeometryServicesTest : public ::testing::Test {
protected:
    Document& doc() { return engine.GetDocument(); }
    // Both go from handle to ObjectId; solid hands back a reference to the solid engine.Solids()
    // keeps for the body.
    const ObjectData& data(RVHandle h) { return *doc().Get(engine.Resolve(h)); }
    const Geometry::Solid& solid(RVHandle h) { return engine.Solids().Of(doc(), engine.Resolve(h)); }

    // An open two-vertex 3D polygon from the origin along x.
    RVHandle StraightPath(double length) { return sdk.CreatePolygon3D({{{0, 0, 0}, {length, 0, 0}}, false}); }
    // The quarter circle of radius 500 about the origin, written as the
    // component tools write it.
    RVHandle QuarterCircle() {
        const RVHandle curve = sdk.CreateNurbsCurve({500, 0, 0}, kNurbsControlVertex, 2);
        sdk.AddNurbsVertex(curve, {500, 500, 0}, kNurbsControlVertex);
        sdk.AddNurbsVertex(curve, {0, 500, 0}, kNurbsControlVertex);
        // With weight 1/√2 on the middle vertex this rational quadratic traces an exact circular
        // arc, and the clamped knots set next make it run from (500, 0, 0) at t 0 to (0, 500, 0)
        // at t 1.
        sdk.SetNurbsWeight(curve, 0, 1, 1 / std::sqrt(2.0));
        const double knots[] = {0, 0, 0, 1, 1, 1};
        for (int32_t i = 0; i < 6; ++i) sdk.SetNurbsKnot(curve, 0, i, knots[i]);
        return curve;
    }
    RVBox3D Bounds(RVHandle h) {
        RVBox3D box;
        // A failed bounds query flags the test, yet still returns the default box.
        EXPECT_TRUE(sdk.GetObjectBounds3D(h, box));
        return box;
    }

    Engine engine;
    HostSDK& sdk = engine.SDK();
};

void ExpectBox(const RVBox3D& box, const RVPoint3D& min, const RVPoint3D& max, double tolerance = 1e-6) {
    EXPECT_NEAR(box.min.x, min.x, tolerance);
    EXPECT_NEAR(box.min.y, min.y, tolerance);
    EXPECT_NEAR(box.min.z, min.z, tolerance);
    EXPECT_NEAR(box.max.x, max.x, tolerance);
    EXPECT_NEAR(box.max.y, max.y, tolerance);
    EXPECT_NEAR(box.max.z, max.z, tolerance);
}

TEST_F(GeometryServicesTest, PolygonsBecomePolylinesWithArcVerticesAndTakeHoles) {
    const RVHandle polygon = sdk.CreatePolygon2D({{{{0, 0}}, {{100, 0}}, {{100, 100}}}, false});
    EXPECT_EQ(sdk.GetObjectTypeCode(polygon), RVObjectType::kPolygon2D);
    RVPolyline2D outline;
    ASSERT_TRUE(sdk.GetPolygon2D(polygon, outline));
    // Giving one vertex an arc radius is what turns the polygon into a polyline.
    outline.vertices[1].arcRadius = 100;
    ASSERT_TRUE(sdk.SetPolygon2D(polygon, outline));
    EXPECT_EQ(sdk.GetObjectTypeCode(polygon), RVObjectType::kPolyline2D);
    EXPECT_EQ(sdk.CreatePolygon2D({}), nullptr);
    EXPECT_EQ(sdk.CreatePolygon2D({{{{0, 0}, -1}, {{1, 1}}}, false}), nullptr) << "negative radius";

    // 200 wide and 100 tall; the hole, 190 by 90, fits inside it.
    const RVHandle rectangle = sdk.CreateRectangle({50, -100, -50, 100});
    const RVHandle converted = sdk.ConvertToPolygon2D(rectangle);
    EXPECT_EQ(sdk.GetObjectTypeCode(converted), RVObjectType::kPolygon2D);
    ASSERT_TRUE(sdk.AddPolygonHole(converted, {{{{-95, -45}}, {{95, -45}}, {{95, 45}}, {{-95, 45}}}, false}));
    std::vector<RVPolyline2D> holes;
    ASSERT_TRUE(sdk.GetPolygonHoles(converted, holes));
    ASSERT_EQ(holes.size(), 1u);
    EXPECT_TRUE(holes[0].closed);

    // A circle becomes four arc vertices on its square, an ellipse corners.
    const RVHandle circle = sdk.ConvertToPolygon2D(sdk.CreateOval({50, -50, -50, 50}));
    ASSERT_TRUE(sdk.GetPolygon2D(circle, outline));
    EXPECT_EQ(sdk.GetObjectTypeCode(circle), RVObjectType::kPolyline2D);
    ASSERT_EQ(outline.vertices.size(), 4u);
    // Each of the radius-50 circle's four arc vertices carries its radius.
    EXPECT_EQ(outline.vertices[0].arcRadius, 50);
    const RVHandle ellipse = sdk.ConvertToPolygon2D(sdk.CreateOval({50, -100, -50, 100}));
    EXPECT_EQ(sdk.GetObjectTypeCode(ellipse), RVObjectType::kPolygon2D);
    EXPECT_EQ(sdk.ConvertToPolygon2D(sdk.CreateLine2D({0, 0}, {1, 1})), nullptr);
}

TEST_F(GeometryServicesTest, NurbsCurvesAreBuiltVertexByVertexAndEvaluatedExactly) {
    const RVHandle curve = QuarterCircle();
    EXPECT_EQ(sdk.GetObjectTypeCode(curve), RVObjectType::kCurve);
    RVPoint3D middle;
    // Symmetric weights put t = 0.5 on the arc's bisector, (500/√2, 500/√2) ≈ (353.6, 353.6):
    // distance 500 and x = y.
    ASSERT_TRUE(sdk.EvaluateCurveAt(curve, 0.5, middle));
    EXPECT_NEAR(std::hypot(middle.x, middle.y), 500, 1e-9);
    EXPECT_NEAR(middle.x, middle.y, 1e-9);
    // t = 1.5 lies past the knot range 0 to 1.
    EXPECT_FALSE(sdk.EvaluateCurveAt(curve, 1.5, middle));

    RVNurbsPiece piece;
    ASSERT_TRUE(sdk.GetNurbsPiece(curve, 0, piece));
    EXPECT_EQ(piece.degree, 2);
    EXPECT_EQ(piece.knots, (std::vector<double>{0, 0, 0, 1, 1, 1}));
    // A weight of 0 is refused, and so is a knot of piece 1, which does not exist.
    EXPECT_FALSE(sdk.SetNurbsWeight(curve, 0, 1, 0));
    EXPECT_FALSE(sdk.SetNurbsKnot(curve, 1, 0, 0));

    // A cubic started from two points holds degree 1 until it has four.
    const RVHandle spline = sdk.CreateNurbsCurve({0, 0, 0}, kNurbsControlVertex, 3);
    sdk.AddNurbsVertex(spline, {100, 0, 0}, kNurbsControlVertex);
    ASSERT_TRUE(sdk.GetNurbsPiece(spline, 0, piece));
    EXPECT_EQ(piece.degree, 1);
    // Degree 1 between (0,0,0) and (100,0,0): the middle is x = 50.
    ASSERT_TRUE(sdk.EvaluateCurveAt(spline, 0.5, middle));
    EXPECT_NEAR(middle.x, 50, 1e-9);
    sdk.AddNurbsVertex(spline, {100, 100, 0}, kNurbsControlVertex);
    sdk.AddNurbsVertex(spline, {0, 100, 0}, kNurbsControlVertex);
    ASSERT_TRUE(sdk.GetNurbsPiece(spline, 0, piece));
    EXPECT_EQ(piece.degree, 3);
    EXPECT_EQ(sdk.CreateNurbsCurve({0, 0, 0}, 0, 2), nullptr) << "only control vertices";
    // Degree 4 is refused as well.
    EXPECT_EQ(sdk.CreateNurbsCurve({0, 0, 0}, kNurbsControlVertex, 4), nullptr);

    const RVHandle fromPolygon = sdk.ConvertToNurbsCurve(StraightPath(300), 0);
    EXPECT_EQ(sdk.GetNurbsPieceCount(fromPolygon), 1);
    // The converted 300 path is one piece whose end, t = 1, is its last vertex.
    ASSERT_TRUE(sdk.EvaluateCurveAt(fromPolygon, 1, middle));
    EXPECT_EQ(middle, (RVPoint3D{300, 0, 0}));
}

TEST_F(GeometryServicesTest, RectangleSweptAlongAStraightRunIsAValidBoxSolid) {
    const RVHandle profile = sdk.CreateRectangle({50, -100, -50, 100});
    const RVHandle body = sdk.ExtrudeAlongPath(sdk.ConvertToNurbsCurve(StraightPath(1000), 0), profile);
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(sdk.GetObjectTypeCode(body), RVObjectType::kSweep);
    EXPECT_TRUE(solid(body).IsValidClosedSolid());
    // A 200 by 100 section swept 1000 long: 1000 × 200 × 100 = 2e7.
    EXPECT_NEAR(solid(body).Volume(), 2.0e7, 1e-3);
    // The section's width runs along y and its height along z, centred on the path.
    ExpectBox(Bounds(body), {0, -100, -50}, {1000, 100, 50});
    RVRect2D plan;
    ASSERT_TRUE(sdk.GetObjectBounds2D(body, plan));
    EXPECT_NEAR(plan.right - plan.left, 1000, 1e-6);
    EXPECT_EQ(sdk.ExtrudeAlongPath(StraightPath(10), sdk.CreateLine2D({0, 0}, {1, 0})), nullptr) << "open profile";
}

TEST_F(GeometryServicesTest, CircleSweptAlongARationalQuarterCircleHasPappusVolume) {
    const RVHandle body = sdk.ExtrudeAlongPath(QuarterCircle(), sdk.CreateOval({100, -100, -100, 100}));
    ASSERT_NE(body, nullptr);
    EXPECT_TRUE(solid(body).IsValidClosedSolid());
    EXPECT_NEAR(solid(body).Volume() / kPappus, 1, 0.001);
}

TEST_F(GeometryServicesTest, SolidsAreBuiltOnceAndAgainOnlyWhenTheBodyChanges) {
    const RVHandle body = sdk.ExtrudeAlongPath(StraightPath(1000), sdk.CreateRectangle({50, -100, -50, 100}));
    const size_t before = engine.Solids().Builds();
    Bounds(body);
    solid(body).Volume();
    Bounds(body);
    // Two bounds queries and one volume share one build.
    EXPECT_EQ(engine.Solids().Builds(), before + 1);

    // The move makes the solid stale: z goes from -50..50 to 450..550, and a second build follows.
    ASSERT_TRUE(sdk.MoveObject3D(body, 0, 0, 500, false));
    ExpectBox(Bounds(body), {0, -100, 450}, {1000, 100, 550});
    EXPECT_EQ(engine.Solids().Builds(), before + 2);
}

TEST_F(GeometryServicesTest, BodiesAreUndoneWithTheObjectAndKeptThroughSaveAndReopen) {
    const RVHandle body = sdk.ExtrudeAlongPath(QuarterCircle(), sdk.CreateOval({100, -100, -100, 100}));
    const double volume = solid(body).Volume();
    const RVBox3D box = Bounds(body);
    engine.Undo().Begin(21);
    // The object's state is recorded before the move inside the open undo step, so UndoLast can
    // bring back the first box.
    sdk.UndoRecordBeforeModify(body);
    sdk.MoveObject3D(body, 100, 0, 0, false);
    engine.Undo().End();
    EXPECT_NE(Bounds(body), box);
    ASSERT_TRUE(engine.Undo().UndoLast());
    EXPECT_EQ(Bounds(body), box);

    // A loft between two closed sections made from rectangles: 400 by 200 at z 0, and 100 by 100
    // moved up to z 600.
    const RVHandle loft = [&] {
        const RVHandle group = sdk.CreateEmptyGroup();
        sdk.AddObjectToContainer(sdk.ConvertToNurbsCurve(sdk.CreateRectangle({100, -200, -100, 200}), 0), group);
        const RVHandle top = sdk.ConvertToNurbsCurve(sdk.CreateRectangle({50, -50, -50, 50}), 0);
        sdk.MoveObject3D(top, 0, 0, 600, false);
        sdk.AddObjectToContainer(top, group);
        return sdk.CreateSolidFromObject(group, 1, 1, 0);
    }();
    ASSERT_NE(loft, nullptr);
    const double loftVolume = solid(loft).Volume();
    // Prismoidal rule h/6·(A1 + 4·Am + A2), with the middle section 250 by 150: 100 × (80000 +
    // 150000 + 10000) = 2.4e7.
    EXPECT_NEAR(loftVolume, 600.0 / 6 * (400 * 200 + 4 * 250 * 150 + 100 * 100), 1e-2);
    // The ids are taken now and used after the reopen to find the same bodies in the reopened
    // document.
    const ObjectId bodyId = engine.Resolve(body), loftId = engine.Resolve(loft);
    const std::string dump = doc().Dump();

    ASSERT_TRUE(SaveAndReopen(engine));
    // An equal dump shows the reopened document reads as the saved one.
    EXPECT_EQ(doc().Dump(), dump);
    EXPECT_NEAR(engine.Solids().Of(doc(), bodyId).Volume(), volume, 1e-6);
    EXPECT_NEAR(engine.Solids().Of(doc(), loftId).Volume(), loftVolume, 1e-6);
}

TEST_F(GeometryServicesTest, ExtrusionsAndLoftsNeedClosedProfiles) {
    const RVHandle extrusion = sdk.CreateExtrusion(sdk.CreateOval({100, -100, -100, 100}), 0, 300);
    // π·100²·300 ≈ 9.42e6.
    EXPECT_NEAR(solid(extrusion).Volume(), std::numbers::pi * 1e4 * 300, 1e-3);
    // Bottom stays 0 and top goes to -300, so the extrusion now runs downward.
    ASSERT_TRUE(sdk.SetExtrusionHeights(extrusion, 0, -300));
    double bottom = 0, top = 0;
    ASSERT_TRUE(sdk.GetExtrusionHeights(extrusion, bottom, top));
    EXPECT_EQ(top, -300);
    ExpectBox(Bounds(extrusion), {-100, -100, -300}, {100, 100, 0});

    const RVHandle group = sdk.CreateEmptyGroup();
    sdk.AddObjectToContainer(sdk.CreateRectangle({1, 0, 0, 1}), group);
    EXPECT_EQ(sdk.CreateSolidFromObject(group, 1, 1, 0), nullptr) << "one section";
    sdk.AddObjectToContainer(sdk.CreateLine2D({0, 0}, {1, 1}), group);
    EXPECT_EQ(sdk.CreateSolidFromObject(group, 1, 1, 0), nullptr) << "an open one";
    EXPECT_EQ(sdk.CreateExtrusion(sdk.CreateLine2D({0, 0}, {1, 1}), 0, 1), nullptr);
}

TEST_F(GeometryServicesTest, TurningShapesKeepsThemOrMakesPolygonsInTheirPlace) {
    const RVHandle rectangle = sdk.CreateRectangle({50, 0, 0, 200});
    sdk.SetObjectName(rectangle, "Rail");
    // At 90° the rectangle stays axis-aligned, so it is kept and turned in place: x 0..200, y
    // 0..50 becomes x -50..0, y 0..200.
    EXPECT_EQ(sdk.RotateObjectAboutPoint(rectangle, {0, 0}, 90), rectangle);
    RVRect2D box;
    double rx = 0, ry = 0;
    ASSERT_TRUE(sdk.GetShapeBox(rectangle, box, rx, ry));
    EXPECT_NEAR(box.left, -50, 1e-9);
    EXPECT_NEAR(box.top, 200, 1e-9);

    // At 45° the shape is no longer axis-aligned; a four-vertex polygon carrying the name replaces
    // it under a new handle.
    const RVHandle turned = sdk.RotateObjectAboutPoint(rectangle, {0, 0}, 45);
    EXPECT_NE(turned, rectangle);
    EXPECT_EQ(sdk.GetObjectTypeCode(rectangle), 0) << "the rectangle is replaced";
    EXPECT_EQ(sdk.GetObjectTypeCode(turned), RVObjectType::kPolygon2D);
    EXPECT_EQ(sdk.GetObjectName(turned), TXString("Rail"));
    RVPolyline2D outline;
    ASSERT_TRUE(sdk.GetPolygon2D(turned, outline));
    EXPECT_EQ(outline.vertices.size(), 4u);
}

TEST_F(GeometryServicesTest, DuplicatesCarryTheirContentsAndFollowTheirOwnPath) {
    // Registers the NK_Run format that CreateParametricOnPath builds from.
    DefineParametricFormat(doc(), "NK_Run", "Run");
    const RVHandle object =
        sdk.CreateParametricOnPath("NK_Run", StraightPath(500), sdk.CreateRectangle({1, -1, -1, 1}));
    ASSERT_NE(object, nullptr);
    const RVHandle copy = sdk.DuplicateObject(object);
    ASSERT_NE(copy, nullptr);
    const RVHandle path = sdk.GetParametricPath(copy);
    ASSERT_NE(path, nullptr);
    EXPECT_NE(path, sdk.GetParametricPath(object));
    // The copy's path sits two levels down, inside a container of the copy.
    EXPECT_EQ(sdk.GetParentObject(sdk.GetParentObject(path)), copy);
    EXPECT_EQ(sdk.GetFirstAuxObject(copy), sdk.GetParametricProfileGroup(copy)) << "the profile group comes first";
    EXPECT_NE(sdk.GetParametricProfileGroup(copy), sdk.GetParametricProfileGroup(object));
}

TEST_F(GeometryServicesTest, AttributesSelectionAndNeighbours) {
    const RVHandle a = sdk.CreateRectangle({1, 0, 0, 1});
    const RVHandle b = sdk.CreateRectangle({1, 0, 0, 1});
    // A new object's fill starts solid; style 7 is refused.
    EXPECT_EQ(sdk.GetObjectFillStyle(a), RVFillStyle::kSolid);
    ASSERT_TRUE(sdk.SetObjectFillStyle(a, RVFillStyle::kNone));
    EXPECT_FALSE(sdk.SetObjectFillStyle(a, 7));
    ASSERT_TRUE(sdk.SetObjectMarkers(a, {2, 10, true}, {}));
    RVLineMarker begin, end;
    ASSERT_TRUE(sdk.GetObjectMarkers(a, begin, end));
    EXPECT_EQ(begin, (RVLineMarker{2, 10, true}));
    // GetPreviousObject walks creation order; the first object has none.
    EXPECT_EQ(sdk.GetPreviousObject(b), a);
    EXPECT_EQ(sdk.GetPreviousObject(a), nullptr);
    EXPECT_EQ(sdk.GetFirstSelectedObject(), nullptr);
    sdk.SetObjectSelected(b, 1);
    EXPECT_EQ(sdk.GetFirstSelectedObject(), b);
    EXPECT_TRUE(sdk.IsObjectSelected(b));
}

TEST_F(GeometryServicesTest, NewObjectsLandInTheObjectBeingRegenerated) {
    DefineParametricFormat(doc(), "NK_Run", "Run");
    const RVHandle object = sdk.CreateParametricOnPath("NK_Run", StraightPath(500), nullptr);
    sdk.SetLayerElevation(sdk.GetActiveLayer(), 3000);
    {
        // While this lives, new objects are placed inside object.
        const Engine::Regeneration regeneration(engine, engine.Resolve(object));
        const RVHandle polygon = sdk.CreatePolygon3D({{{0, 0, 10}}, false});
        EXPECT_EQ(sdk.GetParentObject(polygon), object);
        RVPolygon3D read;
        sdk.GetPolygon3D(polygon, read);
        EXPECT_EQ(read.vertices[0].z, 10) << "the object's coordinates take no elevation";
    }
    // Once the regeneration ends, new objects go to the active layer again.
    EXPECT_EQ(sdk.GetParentObject(sdk.CreateEmptyGroup()), sdk.GetActiveLayer());
}

TEST_F(GeometryServicesTest, LayerElevationRaisesFree3DGeometryAndPlacedObjectsStandOnIt) {
    const RVHandle layer = sdk.GetActiveLayer();
    ASSERT_TRUE(sdk.SetLayerElevation(layer, 3000));
    EXPECT_EQ(sdk.GetLayerElevation(layer), 3000);

    // Made in the layer, a polygon holds absolute heights.
    const RVHandle path = sdk.CreatePolygon3D({{{100, 0, 0}, {1100, 0, 0}}, false});
    RVPolygon3D stored;
    ASSERT_TRUE(sdk.GetPolygon3D(path, stored));
    // Made at z 0, it stores the layer's 3000.
    EXPECT_EQ(stored.vertices[0].z, 3000);
    ExpectBox(Bounds(path), {100, 0, 3000}, {1100, 0, 3000});
    RVPoint3D at;
    ASSERT_TRUE(sdk.GetLocusPoint(sdk.CreateLocus3D({0, 0, 5}), at));
    // The locus made at z 5 likewise reads 3005.
    EXPECT_EQ(at.z, 3005);

    // An object made on it stands at the path's height above the layer, the
    // path relative to its first vertex, and keeps the same absolute place.
    DefineParametricFormat(doc(), "NK_Run", "Run");
    const RVHandle object = sdk.CreateParametricOnPath("NK_Run", path, nullptr);
    RVTransformMatrix matrix;
    ASSERT_TRUE(sdk.GetObjectMatrix(object, matrix));
    // z is 0 because the path's first vertex stands 3000 - 3000 = 0 above the layer.
    EXPECT_EQ(matrix.offset, (RVPoint3D{100, 0, 0}));
    ASSERT_TRUE(sdk.GetPolygon3D(sdk.GetParametricPath(object), stored));
    // 1100 - 100 = 1000 along x.
    EXPECT_EQ(stored.vertices[1], (RVPoint3D{1000, 0, 0}));

    // Its drawn body is raised with it.
    const RVHandle body =
        sdk.ExtrudeAlongPath(sdk.GetParametricPath(object), sdk.CreateRectangle({50, -100, -50, 100}));
    sdk.AddObjectToContainer(body, object);
    // The body is swept in the object's coordinates; the object's box adds the offset 100 in x and
    // the layer's 3000 in z.
    ExpectBox(Bounds(body), {0, -100, -50}, {1000, 100, 50});
    ExpectBox(Bounds(object), {100, -100, 2950}, {1100, 100, 3050});
    // DrawingSolids gives solids in place, so the one body's bottom is 3000 - 50.
    const auto solids = DrawingSolids(doc(), engine.Solids());
    ASSERT_EQ(solids.size(), 1u);
    EXPECT_NEAR(solids[0].solid.Bounds().min.z, 2950, 1e-6);
}

TEST_F(GeometryServicesTest, PlanShowsTheTwoDimensionalObjectsFromAbove) {
    sdk.CreateRectangle({50, -100, -50, 100});
    const RVHandle source = sdk.CreateRectangle({50, -100, -50, 100});
    const RVHandle ring = sdk.ConvertToPolygon2D(source);
    sdk.DeleteObject(source, 0);
    sdk.AddPolygonHole(ring, {{{{-95, -45}}, {{95, -45}}, {{95, 45}}, {{-95, 45}}}, true});
    sdk.CreateLine2D({0, 0}, {500, 0});
    sdk.CreatePolygon3D({{{0, 0, 0}, {1, 1, 1}}, false});
    // Entries follow creation order: the rectangle, the polygon made from the deleted source with
    // its hole, and the line; the 3D polygon is not part of the plan.
    const auto plan = DrawingPlan(doc());
    ASSERT_EQ(plan.size(), 3u);
    EXPECT_TRUE(plan[0].closed);
    EXPECT_EQ(plan[1].rings.size(), 2u);
    EXPECT_FALSE(plan[2].closed);
}

TEST_F(GeometryServicesTest, AnArcGoesRoundOnceAtMostWhateverItIsGiven) {
    // Ten million degrees would be a hundred thousand spans to draw.
    const std::vector<std::pair<double, double>> sweeps = {{1e7, 360}, {-1e12, -360}, {90.5, 90.5}, {-360, -360}};
    // 1e7 and -1e12 are cut to one turn with their sign, while 90.5 and -360 are kept as given.
    for (const auto& [given, kept] : sweeps) {
        SCOPED_TRACE(given);
        const RVHandle arc = sdk.CreateArc({10, -10, -10, 10}, 45, given);
        ASSERT_NE(arc, nullptr);
        EXPECT_EQ(doc().Get(engine.Resolve(arc))->As<ShapeData>()->sweepAngle, kept);
        // Whatever the sweep, the outline has at most 4 × 16 + 1 = 65 points.
        EXPECT_LE(OutlinePointsOf(*doc().Get(engine.Resolve(arc))).size(), 4u * 16 + 1);
    }
    // A NaN sweep makes no arc.
    EXPECT_EQ(sdk.CreateArc({10, -10, -10, 10}, 45, std::nan("")), nullptr);
    // A whole turn's plan is the circle.
    const auto plan = DrawingPlan(doc());
    ASSERT_EQ(plan.size(), sweeps.size());
    // plan[0] is the first arc, cut to a full turn, so its box is the whole circle of radius 10.
    const RVRect2D box = Geometry::BoundsOf(plan[0].rings[0]);
    EXPECT_NEAR(box.left, -10, 1e-9);
    EXPECT_NEAR(box.right, 10, 1e-9);
    EXPECT_NEAR(box.top, 10, 1e-9);
    EXPECT_NEAR(box.bottom, -10, 1e-9);
}

TEST_F(GeometryServicesTest, PlanCarriesTheMarkersAtTheEndsOfLines) {
    const int32_t duct = sdk.CreateClass("Ducts");
    // The class attributes carry a marker of size 20, read back as arrow and put on the line's end
    // below.
    ASSERT_TRUE(sdk.SetClassAttributes(duct, {{3, 20, true}}));
    RVClassAttributes arrow;
    ASSERT_TRUE(sdk.GetClassFillAttributes(duct, arrow));
    const RVHandle line = sdk.CreateLine2D({0, 0}, {500, 0});
    ASSERT_TRUE(sdk.SetObjectFillAttributes(line, arrow, true));  // the class's arrow at the end
    ASSERT_TRUE(sdk.SetObjectPenAttributes(line, arrow, false));  // not at the beginning
    const RVHandle box = sdk.CreateRectangle({50, -100, -50, 100});
    ASSERT_TRUE(sdk.SetObjectMarkers(box, {2, 10, true}, {2, 10, true}));
    const RVHandle plain = sdk.CreateLine2D({0, 100}, {500, 100});
    ASSERT_TRUE(sdk.SetObjectMarkers(plain, {0, 10, true}, {0, 10, true}));

    const auto plan = DrawingPlan(doc());
    ASSERT_EQ(plan.size(), 3u);
    // plan[0] is the line, so its end shows the class's size 20 and its beginning shows nothing.
    EXPECT_TRUE(plan[0].end.shown);
    EXPECT_EQ(plan[0].end.size, 20);
    EXPECT_FALSE(plan[0].begin.shown);
    EXPECT_FALSE(plan[1].end.shown) << "a closed outline has no ends";
    EXPECT_FALSE(plan[2].end.shown) << "a marker of no style draws nothing";
    EXPECT_NE(Geometry::PlanSvg(plan).find("fill=\"black\""), std::string::npos) << "the arrow is drawn";
}

TEST_F(GeometryServicesTest, RvhostWritesTheSolidsAndThePlanOfASavedDocument) {
    // A run on a raised layer, a bend, a transition loft and their plan.
    sdk.SetLayerElevation(sdk.GetActiveLayer(), 3000);
    DefineParametricFormat(doc(), "NK_Run", "Run");
    // The run stands on the layer raised to 3000 and carries a 200 by 100 rectangular body.
    const RVHandle run = sdk.CreateParametricOnPath("NK_Run", StraightPath(1000), nullptr);
    const RVHandle straight =
        sdk.ExtrudeAlongPath(sdk.GetParametricPath(run), sdk.CreateRectangle({50, -100, -50, 100}));
    sdk.AddObjectToContainer(straight, run);
    const RVHandle bend = sdk.ExtrudeAlongPath(QuarterCircle(), sdk.CreateOval({100, -100, -100, 100}));
    // The polygon with an arc vertex only adds to the plan.
    sdk.CreatePolygon2D({{{{0, 0}}, {{1000, 0}, 500}, {{1000, 1000}}}, false});
    std::vector<double> volumes{solid(straight).Volume(), solid(bend).Volume()};
    const TempFolder folder;
    std::string error;
    // rvhost reads this saved file, so the document is saved before any command runs.
    ASSERT_TRUE(engine.SaveDocument(folder.path() / "run.rvdoc", error)) << error;

    // NK_RVHOST is a macro naming the program; paths are wrapped in single quotes for the shell.
    const std::string host = fmt::format("'{}' ", NK_RVHOST);
    const std::string file = "'" + (folder.path() / "run.rvdoc").string() + "' ";
    ASSERT_EQ(
        std::system((host + "model " + file + "'" + (folder.path() / "run.step").string() + "' >/dev/null").c_str()),
        0);
    const auto read = Geometry::ReadStep(folder.path() / "run.step");
    // The STEP file holds the two solids, run then bend, each matching the volume computed before
    // saving to within 1e-6.
    ASSERT_EQ(read.size(), 2u);
    for (size_t i = 0; i < read.size(); ++i) EXPECT_NEAR(read[i].Volume() / volumes[i], 1, 1e-6);
    EXPECT_NEAR(read[0].Bounds().min.z, 2950, 1e-6) << "the run stands on its layer";
    EXPECT_NEAR(read[1].Bounds().min.z, 2900, 1e-6) << "the bend's curve was raised when made on the layer";

    ASSERT_EQ(
        std::system((host + "model " + file + "'" + (folder.path() / "run.stl").string() + "' >/dev/null").c_str()), 0);
    // 84 bytes is an empty binary STL, its 80-byte header and 4-byte triangle count; the file must
    // be larger.
    EXPECT_GT(std::filesystem::file_size(folder.path() / "run.stl"), 84u);
    // rvhost must refuse .obj and exit non-zero; its error text is discarded.
    EXPECT_NE(
        std::system((host + "model " + file + "'" + (folder.path() / "run.obj").string() + "' 2>/dev/null").c_str()),
        0);

    ASSERT_EQ(
        std::system((host + "plan " + file + "'" + (folder.path() / "run.svg").string() + "' >/dev/null").c_str()), 0);
    const std::string svg = folder.Read("run.svg");
    EXPECT_NE(svg.find("<svg"), std::string::npos);
    EXPECT_EQ(std::count(svg.begin(), svg.end(), '\n') > 3, true);
    EXPECT_NE(svg.find("<path"), std::string::npos);

    // The view: the solids seen from above at an angle, written whole.
    ASSERT_EQ(
        std::system((host + "view " + file + "'" + (folder.path() / "view.svg").string() + "' >/dev/null").c_str()), 0);
    const std::string view = folder.Read("view.svg");
    EXPECT_GT(std::count(view.begin(), view.end(), '\n'), 20) << "an edge a line";
    // No view.svg.writing file may be left beside the finished view.
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "view.svg.writing"));
}

}  // namespace

TEST_F(GeometryServicesTest, BodiesOfOneShapeShareOneKernelBuildWhereverTheyStandAndHead) {
    // A new circle of radius 100 serves as the profile of each sweep.
    const auto round = [&] { return sdk.CreateOval({100, -100, -100, 100}); };
    // One bend and one sloped run, each drawn three times, moved and turned
    // in plan; a turn about a level axis would change how the profile stands.
    struct Placed {
        RVPoint3D at;
        double heading;
    };
    // Three placements, each a move plus a heading in degrees about the vertical axis.
    const std::vector<Placed> places = {{{0, 0, 0}, 0}, {{5000, -2000, 800}, 30}, {{-300, 7000, -50}, 200}};
    std::vector<RVHandle> bodies;
    std::vector<Geometry::Solid> inPlace;
    for (const Placed& place : places) {
        // at turns a local point by the heading about z, then moves it: at heading 30 and place
        // (5000, -2000, 800), (500, 0, 0) goes to about (5433, -1750, 800).
        const double a = place.heading * std::numbers::pi / 180, c = std::cos(a), s = std::sin(a);
        const auto at = [&](double x, double y, double z) {
            return RVPoint3D{place.at.x + c * x - s * y, place.at.y + s * x + c * y, place.at.z + z};
        };
        // The run climbs 400 over its first segment, then runs level.
        const RVHandle run = sdk.CreatePolygon3D({{at(0, 0, 0), at(1500, 200, 400), at(2500, 200, 400)}, false});
        const RVHandle bend = sdk.CreateNurbsCurve(at(0, 0, 0), kNurbsControlVertex, 2);
        sdk.AddNurbsVertex(bend, at(500, 0, 0), kNurbsControlVertex);
        sdk.AddNurbsVertex(bend, at(500, 500, 0), kNurbsControlVertex);
        sdk.SetNurbsWeight(bend, 0, 1, 1 / std::sqrt(2.0));
        // Knots 0, 0, 0, 1, 1, 1, as in QuarterCircle.
        for (int32_t i = 0; i < 6; ++i) sdk.SetNurbsKnot(bend, 0, i, i < 3 ? 0.0 : 1.0);
        for (RVHandle path : {run, bend}) {
            const RVHandle body = sdk.ExtrudeAlongPath(path, round());
            ASSERT_NE(body, nullptr);
            bodies.push_back(body);
            const ObjectData* data = doc().Get(engine.Resolve(body));
            const SweepData* sweep = data->As<SweepData>();
            // The reference solid is swept in place straight from the stored profile and path,
            // without the cache.
            inPlace.push_back(Geometry::SweepAlongPath(sweep->profile, sweep->path).front());
        }
    }
    // Taken after every body and reference exists, so only the solid() calls below count.
    const size_t before = engine.Solids().KernelBuilds();
    for (size_t i = 0; i < bodies.size(); ++i) {
        SCOPED_TRACE(i);
        const Geometry::Solid& kept = solid(bodies[i]);
        ASSERT_TRUE(kept.IsValidClosedSolid());
        // Volumes must agree to a billionth of their size, bounds to 1e-5.
        EXPECT_NEAR(kept.Volume(), inPlace[i].Volume(), inPlace[i].Volume() * 1e-9);
        const Geometry::Box3D a = kept.Bounds(), b = inPlace[i].Bounds();
        for (const auto& [p, q] : {std::pair{a.min, b.min}, std::pair{a.max, b.max}}) {
            EXPECT_NEAR(p.x, q.x, 1e-5);
            EXPECT_NEAR(p.y, q.y, 1e-5);
            EXPECT_NEAR(p.z, q.z, 1e-5);
        }
    }
    // Six bodies but two kernel builds: copies that differ only by a move and a heading reuse one
    // build.
    EXPECT_EQ(engine.Solids().KernelBuilds(), before + 2) << "one run and one bend";
}
