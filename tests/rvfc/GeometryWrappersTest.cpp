/*
 * Checks the RVObjects wrappers over document handles: polygons, a 3D locus, layers, groups,
 * record formats, object attributes, the selection iterator and transform placement. A wrapper
 * either creates its object or wraps a given handle, and tests false when it holds none. Its
 * methods change the document object even when the wrapper itself is const. Under NK_ASSERTIONS a
 * wrapper given a handle of another kind stops with an assertion, while an empty or deleted handle
 * only yields an empty wrapper.
 */
#include <gtest/gtest.h>

#include "ModuleFixture.h"
#include "rvfc/RVGroupObj.h"
#include "rvfc/RVLayerObj.h"
#include "rvfc/RVLocus3DObj.h"
#include "rvfc/RVObjectAttr.h"
#include "rvfc/RVObjectIterator.h"
#include "rvfc/RVPolygon2DObj.h"
#include "rvfc/RVPolygon3DObj.h"
#include "rvfc/RVRecordFormatObj.h"
#include "rvfc/RVWallObj.h"

using namespace RVFC::RVObjects;

namespace {

// The engine's SDK, used to make raw objects for the wrappers.
class GeometryWrappersTest : public ModuleFixture {
protected:
    HostSDK& sdk = engine.SDK();
};

TEST_F(GeometryWrappersTest, PolygonWrappersMakeReadAndGrowTheirObjects) {
    // Built from two open vertices, the wrapper creates a new 2D polygon; const fixes only which
    // handle it holds, not the object.
    const RVPolygon2DObj polyline(RVPolygon2D{{{0, 0}, {100, 0}}, false});
    ASSERT_TRUE(polyline);
    EXPECT_TRUE(polyline.AddVertex({100, 100}));
    EXPECT_EQ(polyline.GetType(), RVObjectType::kPolygon2D);
    // The middle vertex now carries a second value of 100, and after this write the object reports
    // kPolyline2D instead of kPolygon2D, still with three vertices.
    EXPECT_TRUE(polyline.SetVertices({{{{0, 0}}, {{100, 0}, 100}, {{100, 100}}}, false}));
    EXPECT_EQ(polyline.GetType(), RVObjectType::kPolyline2D);
    EXPECT_EQ(polyline.GetPolygon().vertices.size(), 3u);
    EXPECT_TRUE(polyline.SetClosed(true));
    EXPECT_TRUE(polyline.GetVertices().closed);
#if defined(NK_ASSERTIONS)
    // A rectangle is not a 2D polygon, so wrapping its handle stops the process with the type
    // assertion.
    EXPECT_DEATH(static_cast<void>(RVPolygon2DObj(sdk.CreateRectangle({1, 0, 0, 1}))),
                 "assertion failed: IsNoneOrOfType");
#endif

    // A default-built 3D polygon wrapper creates an object, so it tests true.
    const RVPolygon3DObj polygon;
    ASSERT_TRUE(polygon);
    EXPECT_TRUE(polygon.AddVertex({1, 2, 3}));
    EXPECT_TRUE(polygon.AddVertex({4, 5, 6}));
    EXPECT_EQ(polygon.GetPolygon().vertices, (std::vector<RVPoint3D>{{1, 2, 3}, {4, 5, 6}}));
    // MoveBy shifts every vertex by the offset: (1, 2, 3) lowered by 3 becomes (1, 2, 0).
    EXPECT_TRUE(polygon.MoveBy(0, 0, -3));
    EXPECT_EQ(polygon.GetPolygon().vertices[0], (RVPoint3D{1, 2, 0}));
}

TEST_F(GeometryWrappersTest, ObjectsMadeOnARaisedLayerKnowIt) {
    const RVLayerObj layer(sdk.GetActiveLayer());
    ASSERT_TRUE(layer.SetElevation(1500));
    EXPECT_EQ(layer.GetElevation(), 1500);
    // On the raised layer heights read with the layer's 1500 added: the locus given z 30 reads
    // 1530, and a vertex given z 100 reads 1600.
    const RVLocus3DObj locus({10, 20, 30});
    EXPECT_EQ(locus.GetPoint(), (RVPoint3D{10, 20, 1530}));
    EXPECT_EQ(locus.FindContainingLayer(), layer.GetHandle());
    const RVPolygon3DObj polygon;
    polygon.AddVertex({0, 0, 100});
    EXPECT_EQ(polygon.GetPolygon().vertices[0].z, 1600);

    const RVGroupObj group = RVGroupObj::CreateEmpty();
    EXPECT_TRUE(group.AddObject(locus.GetHandle()));
    EXPECT_EQ(group.GetFirstMember(), locus.GetHandle());
    // FindContainingLayer climbs from the locus through the group that now holds it to the same
    // layer.
    EXPECT_EQ(locus.FindContainingLayer(), layer.GetHandle()) << "through the group";
    EXPECT_EQ(group.GetMembers(), (std::vector<RVHandle>{locus.GetHandle()}));
}

// Names are shared by every kind: a look-up by name answers only for its own.
TEST_F(GeometryWrappersTest, ALayerLookUpByNameAnswersNoneForAnotherKind) {
    const RVLayerObj active(sdk.GetActiveLayer());
    ASSERT_TRUE(active);
    // A look-up by the layer's own name finds the layer itself.
    EXPECT_EQ(RVLayerObj(active.GetName()).GetHandle(), active.GetHandle());
    ASSERT_TRUE(RVRecordFormatObj::Create("Levels"));
    // The record format holds the name "Levels", so a layer look-up with it gives an empty wrapper
    // rather than the format.
    EXPECT_FALSE(RVLayerObj(TXString("Levels")));
    EXPECT_FALSE(RVLayerObj(TXString("Nothing")));
}

#if defined(NK_ASSERTIONS)

// Every wrapper over a handle stops at one of another kind, and takes no
// object at all.
TEST_F(GeometryWrappersTest, GeometryWrappersStopAtAHandleOfAnotherKind) {
    // Three objects of different kinds, each then given to a wrapper of another kind.
    const RVHandle group = sdk.CreateEmptyGroup();
    const RVHandle polygon = RVPolygon2DObj(RVPolygon2D{{{0, 0}, {100, 0}, {100, 100}}, true}).GetHandle();
    const RVHandle polygon3D = RVPolygon3DObj(RVPolygon3D{{{0, 0, 0}, {1, 1, 1}}, false}).GetHandle();
    ASSERT_TRUE(group && polygon && polygon3D);
    EXPECT_DEATH(static_cast<void>(RVLayerObj(group)), "assertion failed: IsNoneOrOfType");
    EXPECT_DEATH(static_cast<void>(RVPolygon2DObj(polygon3D)), "assertion failed: IsNoneOrOfType");
    EXPECT_DEATH(static_cast<void>(RVPolygon3DObj(polygon)), "assertion failed: IsNoneOrOfType");
    EXPECT_DEATH(static_cast<void>(RVWallObj(group)), "assertion failed: IsNoneOrOfType");

    // Once deleted, the group's handle names nothing and, like a null handle, gives empty wrappers
    // with no assertion; a wall wrapper over either reports no wall.
    ASSERT_TRUE(RVObject(group).DeleteObject(false));
    for (const RVHandle none : {RVHandle{}, group}) {
        EXPECT_FALSE(RVLayerObj(none));
        EXPECT_FALSE(RVPolygon2DObj(none));
        EXPECT_FALSE(RVPolygon3DObj(none));
        EXPECT_FALSE(RVWallObj(none).IsWall());
    }
}

#endif

TEST_F(GeometryWrappersTest, AttributesReachTheMembersOfGroupsWhenAsked) {
    const RVGroupObj group = RVGroupObj::CreateEmpty();
    const RVHandle inner = sdk.CreateRectangle({1, 0, 0, 1});
    group.AddObject(inner);
    // Fill set on the group shows on the rectangle inside it: false leaves a solid fill, true
    // none.
    EXPECT_TRUE(RVObjectAttr(group.GetHandle()).SetFillNone(false));
    EXPECT_EQ(RVObjectAttr(inner).GetFillStyle(), RVFillStyle::kSolid);
    EXPECT_TRUE(RVObjectAttr(group.GetHandle()).SetFillNone(true));
    EXPECT_EQ(RVObjectAttr(inner).GetFillStyle(), RVFillStyle::kNone);
    EXPECT_TRUE(RVObjectAttr(group.GetHandle()).SetLineStyle(0, true));
    // A null handle gives no object to change, so the setter fails.
    EXPECT_FALSE(RVObjectAttr(nullptr).SetFillNone(true));
}

TEST_F(GeometryWrappersTest, IteratorWalksTheSelectedObjectsBothWays) {
    std::vector<RVHandle> objects;
    // Five rectangles, of which only the first, third and fourth get selected.
    for (int i = 0; i < 5; ++i) objects.push_back(sdk.CreateRectangle({1, 0, 0, 1}));
    for (int i : {0, 2, 3}) RVObject(objects[static_cast<size_t>(i)]).SetSelected(true);
    // Starting from objects[0], Next skips the unselected objects 1 and 4, returns the selected
    // ones after the start, then null, after which the iterator tests false.
    RVObjectIterator walk(objects[0]);
    EXPECT_EQ(walk.Next(), objects[2]);
    EXPECT_EQ(walk.Next(), objects[3]);
    EXPECT_EQ(walk.Next(), nullptr);
    EXPECT_FALSE(walk);
    // Previous walks the same selection backward from objects[3] and never returns the start
    // itself.
    RVObjectIterator back(objects[3]);
    EXPECT_EQ(back.Previous(), objects[2]);
    EXPECT_EQ(back.Previous(), objects[0]);
    EXPECT_EQ(back.Previous(), nullptr);
}

TEST_F(GeometryWrappersTest, PlacementThroughTheObjectWrapper) {
    // The rectangle becomes a NURBS curve whose placement matrix starts as the identity.
    const RVObject curve(sdk.ConvertToNurbsCurve(sdk.CreateRectangle({1, -1, -1, 1}), 0));
    RVTransformMatrix matrix = curve.GetTransformMatrix();
    EXPECT_EQ(matrix, RVTransformMatrix{});
    // After the 90 degree turn the curve stands upright, so its width along x is zero.
    matrix.RotateAboutPoint(0, 90, 0, {});
    EXPECT_TRUE(curve.SetTransformMatrix(matrix));
    EXPECT_EQ(curve.GetTransformMatrix(), matrix);
    RVBox3D box;
    sdk.GetObjectBounds3D(curve.GetHandle(), box);
    EXPECT_NEAR(box.max.x - box.min.x, 0, 1e-9) << "turned upright";
    // The rows are three unit axes and an offset of 10 along z; the lowest point landing at 9
    // shows the shift applied on top of the turned shape.
    EXPECT_TRUE(curve.TransformBy(RVTransformMatrix{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {0, 0, 10}}));
    sdk.GetObjectBounds3D(curve.GetHandle(), box);
    EXPECT_NEAR(box.min.z, 9, 1e-9) << "the transform comes after the placement";

    const RVObject level(sdk.ConvertToNurbsCurve(sdk.CreateRectangle({1, -1, -1, 1}), 0));
    // On a curve with no placement, TransformBy moves the vertices themselves, so the first reads
    // z 10.
    EXPECT_TRUE(level.TransformBy(RVTransformMatrix{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {0, 0, 10}}));
    RVNurbsPiece piece;
    sdk.GetNurbsPiece(level.GetHandle(), 0, piece);
    EXPECT_EQ(piece.vertices[0].z, 10) << "an unplaced curve's vertices follow a transform";
}

}  // namespace
