/*
 * Tests of drawing services the host SDK offers on top of the document: tagged integer arrays,
 * named classes, oval and arc creation, object matrices, and undo of matrix and tagged-data edits.
 * The fixture gives each test one Engine, its SDK and a shared tag.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "Engine.h"
#include "HostSDK.h"

using namespace StandIn;

class DrawingServicesTest : public ::testing::Test {
protected:
    Document& doc() { return engine.GetDocument(); }
    Engine engine;
    HostSDK& sdk = engine.SDK();
    const uint32_t tag = RVTag("NKCO");
};

TEST_F(DrawingServicesTest, TaggedArraysStartAtZeroAndStayInBounds) {
    const RVHandle object = sdk.CreateEmptyGroup();
    int32_t count = -1, value = 42;
    // No array exists yet, so the count query fails; an unknown kind, a negative size and a null
    // object are refused as well.
    EXPECT_FALSE(sdk.GetTaggedDataCount(object, tag, 0, count));
    EXPECT_FALSE(sdk.CreateTaggedDataArray(object, tag, 0, 3, 2));  // kind the host does not know
    EXPECT_FALSE(sdk.CreateTaggedDataArray(object, tag, 0, RVTaggedDataKind::kInt32Array, -1));
    EXPECT_FALSE(sdk.CreateTaggedDataArray(nullptr, tag, 0, RVTaggedDataKind::kInt32Array, 1));

    // Arrays are keyed by object, tag and index, so index 0 and 1 under tag and index 0 under a
    // second tag all coexist.
    ASSERT_TRUE(sdk.CreateTaggedDataArray(object, tag, 0, RVTaggedDataKind::kInt32Array, 3));
    ASSERT_TRUE(sdk.CreateTaggedDataArray(object, tag, 1, RVTaggedDataKind::kInt32Array, 1));
    ASSERT_TRUE(sdk.CreateTaggedDataArray(object, RVTag("NKME"), 0, RVTaggedDataKind::kInt32Array, 1));
    EXPECT_TRUE(sdk.GetTaggedDataCount(object, tag, 0, count));
    EXPECT_EQ(count, 3);
    EXPECT_TRUE(sdk.SetTaggedDataInt(object, tag, 0, 2, 77));
    // Element 3 of a 3-element array is out of range; a failed read leaves value at 42.
    EXPECT_FALSE(sdk.SetTaggedDataInt(object, tag, 0, 3, 1));
    EXPECT_FALSE(sdk.GetTaggedDataInt(object, tag, 0, -1, value));
    EXPECT_EQ(value, 42);
    EXPECT_TRUE(sdk.GetTaggedDataInt(object, tag, 0, 1, value));
    EXPECT_EQ(value, 0);  // never written
    EXPECT_TRUE(sdk.GetTaggedDataInt(object, tag, 0, 2, value));
    EXPECT_EQ(value, 77);

    // Removing a tag takes all its arrays and nothing of other tags.
    EXPECT_TRUE(sdk.RemoveTaggedData(object, tag));
    EXPECT_FALSE(sdk.GetTaggedDataCount(object, tag, 0, count));
    EXPECT_FALSE(sdk.GetTaggedDataCount(object, tag, 1, count));
    EXPECT_TRUE(sdk.GetTaggedDataCount(object, RVTag("NKME"), 0, count));
    // A second removal fails because nothing is left under the tag.
    EXPECT_FALSE(sdk.RemoveTaggedData(object, tag));
}

TEST_F(DrawingServicesTest, ClassesAreFoundByNameAndId) {
    // Class 0 exists from the start as "None"; lookup ignores case, an empty name gives -1, the
    // first new class gets id 1, and recreating a name in any case returns the existing id.
    EXPECT_EQ(sdk.GetClassName(0), TXString("None"));
    EXPECT_EQ(sdk.FindClassByName("none"), 0);
    EXPECT_EQ(sdk.FindClassByName("Areas"), -1);
    EXPECT_EQ(sdk.CreateClass(""), -1);
    const int32_t areas = sdk.CreateClass("Areas");
    EXPECT_EQ(areas, 1);
    EXPECT_EQ(sdk.CreateClass("AREAS"), areas);
    EXPECT_EQ(sdk.GetClassName(areas), TXString("Areas"));
    EXPECT_EQ(sdk.GetClassName(2), TXString());

    const RVHandle object = sdk.CreateEmptyGroup();
    EXPECT_EQ(sdk.GetObjectClassId(object), 0);
    // Id 2 was never created, so the set fails and the object stays in class 0.
    EXPECT_FALSE(sdk.SetObjectClassId(object, 2));
    EXPECT_TRUE(sdk.SetObjectClassId(object, areas));
    EXPECT_EQ(sdk.GetObjectClassId(object), areas);
    EXPECT_EQ(sdk.GetObjectClassId(nullptr), -1);
}

TEST_F(DrawingServicesTest, ShapesKeepWhatDefinesThem) {
    const RVRect2D box{500, -500, -500, 500};
    const RVHandle oval = sdk.CreateOval(box);
    const RVHandle arc = sdk.CreateArc(box, 45, 90);
    ASSERT_TRUE(oval && arc);
    EXPECT_EQ(sdk.GetObjectTypeCode(oval), RVObjectType::kOval);
    EXPECT_EQ(sdk.GetObjectTypeCode(arc), RVObjectType::kArc);
    EXPECT_EQ(sdk.GetParentObject(arc), sdk.GetActiveLayer());
    const ShapeData& shape = *doc().Get(engine.Resolve(arc))->As<ShapeData>();
    EXPECT_EQ(shape.box, box);
    EXPECT_EQ(shape.startAngle, 45);
    EXPECT_EQ(shape.sweepAngle, 90);
    // A NaN start angle makes CreateArc return null.
    EXPECT_EQ(sdk.CreateArc(box, std::nan(""), 90), nullptr);
}

TEST_F(DrawingServicesTest, MatricesAndTaggedDataAreUndone) {
    const RVHandle object = sdk.CreateEmptyGroup();
    RVTransformMatrix matrix;
    EXPECT_FALSE(sdk.GetObjectMatrix(nullptr, matrix));
    ASSERT_TRUE(sdk.GetObjectMatrix(object, matrix));
    EXPECT_EQ(matrix, RVTransformMatrix{});
    sdk.CreateTaggedDataArray(object, tag, 0, RVTaggedDataKind::kInt32Array, 1);
    // The dump is taken after the array exists but before the undo event, so undo must restore
    // exactly this text.
    const std::string before = doc().Dump();

    EXPECT_FALSE(sdk.IsUndoEventOpen());
    sdk.BeginUndoEvent(21);
    EXPECT_TRUE(sdk.IsUndoEventOpen());
    // Recording the object before modifying it lets the event restore its matrix and tagged data,
    // including the index-1 array created inside the event.
    sdk.UndoRecordBeforeModify(object);
    matrix.offset.z = 2500;
    EXPECT_TRUE(sdk.SetObjectMatrix(object, matrix));
    sdk.SetTaggedDataInt(object, tag, 0, 0, 12);
    sdk.CreateTaggedDataArray(object, tag, 1, RVTaggedDataKind::kInt32Array, 4);
    sdk.EndUndoEvent();
    EXPECT_FALSE(sdk.IsUndoEventOpen());
    RVTransformMatrix read;
    sdk.GetObjectMatrix(object, read);
    EXPECT_EQ(read.offset.z, 2500);

    // UndoLast reverts the whole event: offset.z returns to its old value, element 0 returns to 0
    // and the index-1 array is gone, so the dump matches.
    ASSERT_TRUE(engine.Undo().UndoLast());
    EXPECT_EQ(doc().Dump(), before);
}
