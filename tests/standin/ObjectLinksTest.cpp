#include <gtest/gtest.h>

#include "Associations.h"
#include "DocumentFile.h"
#include "Engine.h"
#include "HostSDK.h"
#include "RecordFormats.h"
#include "Symbols.h"

using namespace StandIn;
using Block = HostCallback::MessageBlock;

namespace {

// Copies the arguments in order into the block's argument slots starting at slot 0. Slots past the
// last argument stay as the default-constructed Block left them.
Block LinkBlock(int16_t operation, std::initializer_list<Block::Argument> args) {
    Block block;
    block.operation = operation;
    size_t i = 0;
    for (const Block::Argument& arg : args) block.arguments[i++] = arg;
    return block;
}
// An object argument carries its handle in the fourth field. A number argument (below) carries its
// value in the second.
Block::Argument Object(RVHandle h) { return {Block::kArgObject, 0, 0, h, nullptr}; }
Block::Argument Number(int16_t n) { return {Block::kArgNumber, n, 0, nullptr, nullptr}; }

// Walks indices 0 to count minus 1 and expects each fetch to succeed. Each handle is resolved back
// to an ObjectId, so the result keeps the SDK's order with ids in place of handles.
std::vector<std::pair<ObjectId, int16_t>> Links(Engine& engine, ObjectId id) {
    std::vector<std::pair<ObjectId, int16_t>> out;
    HostSDK& sdk = engine.SDK();
    const RVHandle h = engine.Handle(id);
    for (int32_t i = 0; i < sdk.GetAssociationCount(h); ++i) {
        RVHandle other = nullptr;
        int16_t kind = 0;
        EXPECT_TRUE(sdk.GetAssociation(h, i, other, kind));
        out.emplace_back(engine.Resolve(other), kind);
    }
    return out;
}

class ObjectLinksTest : public ::testing::Test {
protected:
    // Returns the callback's own result. The tests read 0 as done and -1 as refused.
    int32_t Call(int32_t function, void* block) { return engine.Callback()->Call(function, block); }
    // Makes an empty group on the current document's active layer and hands back its id rather
    // than a handle.
    ObjectId Group() { return engine.GetDocument().Create(RVObjectType::kGroup, engine.GetDocument().ActiveLayer()); }

    Engine engine;
};

}  // namespace

// A link runs one way, from the first object to the second, and adding the same link twice stores
// it once.
TEST_F(ObjectLinksTest, LinksAreMadeAndRemovedThroughTheHostFunction) {
    const ObjectId duct = Group(), tag = Group(), copy = Group();
    const RVHandle d = engine.Handle(duct), t = engine.Handle(tag), c = engine.Handle(copy);
    // Object, number, object: a link from d to t of kind 17.
    Block add = LinkBlock(19, {Object(d), Number(17), Object(t)});
    EXPECT_EQ(Call(HostCallback::kObjectAssociation, &add), 0);
    EXPECT_EQ(Call(HostCallback::kObjectAssociation, &add), 0);
    Block copyOf = LinkBlock(19, {Object(c), Object(d)});
    EXPECT_EQ(Call(HostCallback::kObjectAssociation, &copyOf), 0);
    using L = std::vector<std::pair<ObjectId, int16_t>>;
    EXPECT_EQ(Links(engine, duct), (L{{tag, 17}, {copy, 6}}));
    // The target records nothing, so links are one-directional.
    EXPECT_EQ(Links(engine, tag), L{});

    Block remove = LinkBlock(20, {Object(d), Number(17), Object(t)});
    EXPECT_EQ(Call(HostCallback::kObjectAssociation, &remove), 0);
    // The only matching link is gone, so the second removal has nothing to find.
    EXPECT_EQ(Call(HostCallback::kObjectAssociation, &remove), -1) << "nothing left to remove";
    EXPECT_EQ(Links(engine, duct), (L{{copy, 6}}));

    // Refused: one object only, a null target, an unknown operation 21, and an object linked to
    // itself.
    for (Block bad : {LinkBlock(19, {Object(d)}), LinkBlock(19, {Object(d), Number(17), Object(nullptr)}),
                      LinkBlock(21, {Object(d), Object(t)}), LinkBlock(19, {Object(d), Object(d)})})
        EXPECT_EQ(Call(HostCallback::kObjectAssociation, &bad), -1);
    RVHandle other = nullptr;
    int16_t kind = 0;
    // Only one link remains, so index 1 is past the end and -1 is below it. Both reads fail.
    EXPECT_FALSE(engine.SDK().GetAssociation(d, 1, other, kind));
    EXPECT_FALSE(engine.SDK().GetAssociation(d, -1, other, kind));
}

TEST_F(ObjectLinksTest, ALinkToADeletedObjectIsHiddenUntilUndoBringsItBack) {
    Document& doc = engine.GetDocument();
    const ObjectId duct = Group(), tag = Group();
    ASSERT_TRUE(AddAssociation(doc, duct, tag, 17));
    // The delete is made inside an open undo step, so Cancel below can bring the tag back.
    engine.Undo().Begin(21);
    // Recording before the delete gives the step the tag's state to restore.
    engine.SDK().UndoRecordBeforeDelete(engine.Handle(tag));
    engine.SDK().DeleteObject(engine.Handle(tag), 1);
    // The link still exists but is not counted while its target is deleted.
    EXPECT_EQ(engine.SDK().GetAssociationCount(engine.Handle(duct)), 0);
    engine.Undo().Cancel();
    EXPECT_EQ(Links(engine, duct), (std::vector<std::pair<ObjectId, int16_t>>{{tag, 17}}));
}

// The document goes to JSON and back. The whole dump must match, and the symbol link, placement
// matrix and association are checked one by one.
TEST_F(ObjectLinksTest, LinksPlacementsAndSymbolsSurviveTheDocumentFile) {
    Document& doc = engine.GetDocument();
    const ObjectId definition = CreateSymbolDefinition(doc, "Tag-Circle");
    const ObjectId instance = CreateSymbolInstance(doc, definition, doc.ActiveLayer(), {10, 20, 0}, 90);
    const ObjectId line = doc.Create(RVObjectType::kLine2D, doc.ActiveLayer());
    doc.Edit(line)->As<LineData>()->points = {{1, 2, 0}, {3, 4, 0}};
    AddAssociation(doc, line, instance, 17);
    std::string error;
    // FromJson returns an empty result on failure and leaves the reason in error.
    const auto reopened = DocumentFile::FromJson(DocumentFile::ToJson(doc), error);
    ASSERT_TRUE(reopened) << error;
    EXPECT_EQ(reopened->Dump(), doc.Dump());
    EXPECT_EQ(reopened->Get(instance)->As<SymbolData>()->definition, definition);
    EXPECT_EQ(reopened->Get(instance)->matrix, doc.Get(instance)->matrix);
    EXPECT_EQ(reopened->Get(line)->associations, (std::vector<Association>{{instance, 17}}));
}

// Loading "Tag Label" makes a parametric record format with 15 fields. Loading it again returns 0
// and finds the same object instead of adding another.
TEST_F(ObjectLinksTest, TheHostLoadsItsTagLabelDefinitionOnce) {
    HostCallback::NamedDefinitionBlock load{"Tag Label", false};
    ASSERT_EQ(Call(HostCallback::kLoadHostDefinition, &load), 0);
    Document& doc = engine.GetDocument();
    const ObjectId format = doc.FindByName("Tag Label");
    ASSERT_NE(format, 0u);
    EXPECT_TRUE(doc.Get(format)->As<RecordFormatData>()->parametric);
    EXPECT_EQ(doc.Get(format)->As<RecordFormatData>()->fields.size(), 15u);
    EXPECT_EQ(Call(HostCallback::kLoadHostDefinition, &load), 0);
    EXPECT_EQ(doc.FindByName("Tag Label"), format);

    HostCallback::NamedDefinitionBlock unknown{"Door", false};
    EXPECT_EQ(Call(HostCallback::kLoadHostDefinition, &unknown), -1);
    // The new document holds a group named "tag label" in lower case. The load is then refused, so
    // the name clash ignores case.
    engine.NewDocument();
    engine.GetDocument().Create(RVObjectType::kGroup, engine.GetDocument().ActiveLayer(), "tag label");
    EXPECT_EQ(Call(HostCallback::kLoadHostDefinition, &load), -1) << "the name is another object's";
}

TEST_F(ObjectLinksTest, ParametricObjectsArePlacedAndTakeTheirGroup) {
    HostCallback::NamedDefinitionBlock load{"Tag Label", false};
    Call(HostCallback::kLoadHostDefinition, &load);
    HostSDK& sdk = engine.SDK();
    engine.Undo().Begin(21);
    // Both objects are made inside the step, but only the one made with a last argument of 1 is
    // undone by the Cancel at the end.
    const RVHandle tag = sdk.CreateParametricAtPoint("Tag Label", 100, 50, 0, 1);
    const RVHandle scratch = sdk.CreateParametricAtPoint("Tag Label", 0, 0, 0, 0);
    ASSERT_TRUE(tag && scratch);
    EXPECT_EQ(sdk.CreateParametricAtPoint("No Such Type", 0, 0, 0, 1), nullptr);
    RVTransformMatrix placement;
    ASSERT_TRUE(sdk.GetObjectMatrix(tag, placement));
    EXPECT_EQ(placement.offset, (RVPoint3D{100, 50, 0}));

    Document& doc = engine.GetDocument();
    const ObjectId definition = CreateSymbolDefinition(doc, "Tag-Circle");
    const ObjectId circle = doc.Create(RVObjectType::kLine2D, definition);
    doc.Edit(circle)->As<LineData>()->points = {{-5, -5, 0}, {5, 5, 0}};
    const RVHandle instance = sdk.CreateSymbolInstance(engine.Handle(definition), {0, 0, 0}, 0);
    EXPECT_EQ(sdk.GetSymbolDefinition(instance), engine.Handle(definition));
    EXPECT_EQ(sdk.CreateSymbolInstance(tag, {0, 0, 0}, 0), nullptr) << "only definitions have instances";

    // The block names the parametric object first and the new member second. The reversed block
    // below is refused because the instance is not parametric.
    HostCallback::ParametricGroupBlock group{tag, instance};
    EXPECT_EQ(Call(HostCallback::kSetParametricGroup, &group), 0);
    EXPECT_EQ(sdk.GetParentObject(instance), tag);
    HostCallback::ParametricGroupBlock notParametric{instance, tag};
    EXPECT_EQ(Call(HostCallback::kSetParametricGroup, &notParametric), -1);

    RVRect2D box;
    ASSERT_TRUE(sdk.GetObjectBounds2D(tag, box));
    // The line spans -5 to 5 in x and y and sits inside the tag placed at (100, 50). That gives x
    // from 95 to 105 and y from 45 to 55, which are the four values expected.
    EXPECT_EQ(box, (RVRect2D{55, 95, 45, 105})) << "the symbol's drawing, placed with the tag";
    ASSERT_TRUE(sdk.GetObjectBounds2D(scratch, box));
    EXPECT_GT(box.left, box.right) << "an object that draws nothing has an empty box";

    // Only the user's creation was recorded: cancelling removes it with its group.
    engine.Undo().Cancel();
    // A type code of 0 means the handle no longer names an object.
    EXPECT_EQ(sdk.GetObjectTypeCode(tag), 0);
    EXPECT_EQ(sdk.GetObjectTypeCode(instance), 0);
    EXPECT_EQ(sdk.GetObjectTypeCode(scratch), RVObjectType::kParametric);
}

// The points (1,0) and (2,0) turned 90 degrees become (0,1) and (0,2). Moved by (10,10), they
// become (10,11) and (10,12).
TEST_F(ObjectLinksTest, LineEndsAreWhereItsPlacementPutsThem) {
    Document& doc = engine.GetDocument();
    const ObjectId line = doc.Create(RVObjectType::kLine2D, doc.ActiveLayer());
    doc.Edit(line)->As<LineData>()->points = {{1, 0, 0}, {2, 0, 0}};
    doc.Edit(line)->matrix = PlacementAt({10, 10, 0}, 90);
    RVPoint2D start, end;
    ASSERT_TRUE(engine.SDK().GetLinePoints(engine.Handle(line), start, end));
    EXPECT_NEAR(start.x, 10, 1e-12);
    EXPECT_NEAR(start.y, 11, 1e-12);
    EXPECT_NEAR(end.y, 12, 1e-12);
    // A layer has no line points, so the read fails.
    EXPECT_FALSE(engine.SDK().GetLinePoints(engine.Handle(doc.ActiveLayer()), start, end));
}
