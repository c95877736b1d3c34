#include <gtest/gtest.h>

#include <cmath>

#include "Engine.h"
#include "HostSDK.h"
#include "RecordFormats.h"

using namespace StandIn;

namespace {

// Gathers the handles of one traversal in visit order; the vector reaches the captureless callback
// through the context pointer.
std::vector<RVHandle> Walk(HostSDK& sdk, int16_t option) {
    std::vector<RVHandle> visited;
    sdk.ForEachObjectInTraversal(
        option, [](RVHandle object, void* context) { static_cast<std::vector<RVHandle>*>(context)->push_back(object); },
        &visited);
    return visited;
}

}  // namespace

// Two layers; the active one holds a group with a member, the other a loose
// object; one symbol definition among the resources.
class TraversalTest : public ::testing::Test {
protected:
    // sdk and doc bind to engine in the initializer list, which works because engine is declared
    // before them. The group and the loose curve sit in the document's active layer, the second
    // group sits in the new layer, and the definition sits under the resource list rather than in
    // any layer.
    TraversalTest() : sdk(engine.SDK()), doc(engine.GetDocument()) {
        active = doc.ActiveLayer();
        other = doc.Create(RVObjectType::kLayer, doc.Root(), "Design Layer-2");
        group = doc.Create(RVObjectType::kGroup, active);
        member = doc.Create(RVObjectType::kCurve, group);
        loose = doc.Create(RVObjectType::kCurve, active);
        elsewhere = doc.Create(RVObjectType::kGroup, other);
        definition = doc.Create(RVObjectType::kSymbolDefinition, doc.ResourceList(), "Tick");
    }
    std::vector<RVHandle> Handles(std::initializer_list<ObjectId> ids) {
        std::vector<RVHandle> handles;
        for (const ObjectId id : ids) handles.push_back(engine.Handle(id));
        return handles;
    }

    Engine engine;
    HostSDK& sdk;
    Document& doc;
    ObjectId active, other, group, member, loose, elsewhere, definition;
};

TEST_F(TraversalTest, OptionsChooseLayersSelectionAndDescent) {
    // Three objects are selected: the member inside the group, the loose curve in the active layer
    // and the group in the other layer, so each option picks a different subset.
    doc.Edit(member)->selected = true;
    doc.Edit(elsewhere)->selected = true;
    doc.Edit(loose)->selected = true;
    struct Case {
        int16_t option;
        std::vector<RVHandle> expected;
    };
    // Read off the cases: kAllObjects and the options with 32 or 256 added also reach the group's
    // member, while the others stay at objects directly in layers. Editable options keep only
    // active-layer objects, and the symbol option reaches only the resource list. An unlisted
    // value such as 17 visits nothing.
    const Case cases[] = {
        {RVTraversal::kAllDrawing, Handles({group, loose, elsewhere})},
        {RVTraversal::kAllVisible, Handles({group, loose, elsewhere})},
        {RVTraversal::kAllDrawing | 32, Handles({group, member, loose, elsewhere})},
        {RVTraversal::kAllObjects, Handles({group, member, loose, elsewhere})},
        {RVTraversal::kAllEditable, Handles({group, loose})},
        {RVTraversal::kAllSelected, Handles({loose, elsewhere})},
        {RVTraversal::kAllSelected | 256, Handles({member, loose, elsewhere})},
        {RVTraversal::kAllSelectedAndEditable, Handles({loose})},
        {RVTraversal::kAllSymbolDefs, Handles({definition})},
        {17, {}},
    };
    for (const Case& c : cases) EXPECT_EQ(Walk(sdk, c.option), c.expected) << c.option;
    sdk.ForEachObjectInTraversal(RVTraversal::kAllDrawing, nullptr, nullptr);  // no callback, no walk
}

TEST_F(TraversalTest, TheCallbackMayChangeTheDocument) {
    struct Context {
        HostSDK* sdk;
        int visits = 0;
    } context{&sdk};
    sdk.ForEachObjectInTraversal(
        RVTraversal::kAllObjects,
        [](RVHandle object, void* data) {
            auto* c = static_cast<Context*>(data);
            ++c->visits;
            c->sdk->DeleteObject(object, 1);  // the group takes its member along
            // The three visits are the group, the loose curve and the other layer's group, so
            // groups created during the walk are not visited either.
            c->sdk->CreateEmptyGroup();
        },
        &context);
    EXPECT_EQ(context.visits, 3);  // the member went with its group before its turn
}

TEST(PlacementTest, ParametricObjectsMadeAtAPointAndSelection) {
    Engine engine;
    HostSDK& sdk = engine.SDK();
    Document& doc = engine.GetDocument();
    DefineParametricFormat(doc, "NK_ElectricalCircuit", "Electrical Circuit");
    EXPECT_EQ(sdk.CreateParametricAtPoint("NK_Unknown", 0, 0, 0, 1), nullptr);

    engine.Undo().Begin(21);
    // The lower-case name still finds the format defined above, so the lookup ignores case.
    const RVHandle made = sdk.CreateParametricAtPoint("nk_electricalcircuit", 100, -50, 90, 1);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(sdk.GetParentObject(made), sdk.GetActiveLayer());
    EXPECT_NE(sdk.GetParametricRecord(made), nullptr);
    RVTransformMatrix matrix;
    ASSERT_TRUE(sdk.GetObjectMatrix(made, matrix));
    // The matrix carries the placement point and the turn: (10, 0, 0) maps to (100, -50 + 10) =
    // (100, -40).
    const RVPoint3D moved = matrix.TransformPoint({10, 0, 0});
    EXPECT_NEAR(moved.x, 100, 1e-9);
    EXPECT_NEAR(moved.y, -40, 1e-9);

    EXPECT_TRUE(sdk.SetObjectSelected(made, 1));
    EXPECT_TRUE(doc.Get(engine.Resolve(made))->selected);
    EXPECT_TRUE(sdk.SetObjectSelected(made, 0));
    EXPECT_FALSE(doc.Get(engine.Resolve(made))->selected);

    // Flag 1 records the new object: discarding the step takes it away.
    engine.Undo().Cancel();
    // Type code 0 and a refused selection show that the handle now names no live object.
    EXPECT_EQ(sdk.GetObjectTypeCode(made), 0);
    EXPECT_FALSE(sdk.SetObjectSelected(made, 1));
}

TEST(LayerViewsTest, EachLayerKeepsItsViewUntilTheNextDocument) {
    Engine engine;
    HostSDK& sdk = engine.SDK();
    const RVHandle layer = sdk.GetActiveLayer();
    // A fresh document starts in plan projection with view code 1, and a new document brings both
    // back.
    EXPECT_EQ(sdk.GetLayerProjection(layer), RVProjection::kPlan);
    EXPECT_EQ(sdk.GetCurrentViewCode(), 1);

    RVTransformMatrix turned;
    turned.row1 = {0, 1, 0};
    turned.row2 = {-1, 0, 0};
    EXPECT_TRUE(sdk.SetLayerProjection(layer, 2, 0, 0));
    EXPECT_TRUE(sdk.SetLayerRenderMode(layer, 4, 1, 0));
    EXPECT_TRUE(sdk.SetLayerViewMatrix(layer, turned));
    sdk.SetCurrentViewCode(7, 1);
    EXPECT_EQ(sdk.GetLayerProjection(layer), 2);
    EXPECT_EQ(sdk.GetLayerRenderMode(layer), 4);
    RVTransformMatrix read;
    EXPECT_TRUE(sdk.GetLayerViewMatrix(layer, read));
    EXPECT_EQ(read, turned);
    EXPECT_EQ(sdk.GetCurrentViewCode(), 7);

    const RVHandle group = sdk.CreateEmptyGroup();
    // The setters succeed on the layer; on a group, SetLayerProjection is refused, the projection
    // reads 0 and the view matrix cannot be read.
    EXPECT_FALSE(sdk.SetLayerProjection(group, 2, 0, 0));
    EXPECT_EQ(sdk.GetLayerProjection(group), 0);
    EXPECT_FALSE(sdk.GetLayerViewMatrix(group, read));

    engine.NewDocument();
    EXPECT_EQ(sdk.GetLayerProjection(sdk.GetActiveLayer()), RVProjection::kPlan);
    EXPECT_EQ(sdk.GetCurrentViewCode(), 1);
}

namespace {

// known takes the call's result, which the last test shows is false for a mark taken in an earlier
// document.
std::vector<RVHandle> ChangedSince(HostSDK& sdk, uint64_t mark, bool& known) {
    std::vector<RVHandle> visited;
    known = sdk.ForEachObjectChangedSince(
        mark, [](RVHandle object, void* context) { static_cast<std::vector<RVHandle>*>(context)->push_back(object); },
        &visited);
    return visited;
}

}  // namespace

TEST_F(TraversalTest, TheObjectsChangedSinceAMarkAreVisitedOnceEachTheLatestFirst) {
    const uint64_t mark = sdk.GetDocumentChangeMark();
    bool known = false;
    EXPECT_TRUE(ChangedSince(sdk, mark, known).empty());
    EXPECT_TRUE(known);
    doc.Edit(loose);
    const RVHandle gone = engine.Handle(member);
    doc.Remove(member);
    doc.Edit(loose);
    const std::vector<RVHandle> changed = ChangedSince(sdk, mark, known);
    // The removed member's group changed with it; the loose object once,
    // at its latest change.
    EXPECT_EQ(changed, (std::vector<RVHandle>{engine.Handle(loose), gone, engine.Handle(group)}));
    EXPECT_EQ(sdk.GetObjectTypeCode(gone), RVObjectType::kNone) << "a removed object is named by a stale handle";
    const uint64_t later = sdk.GetDocumentChangeMark();
    // Changing a layer's elevation counts as a change to that layer, and only changes after the
    // newer mark are listed.
    sdk.SetLayerElevation(engine.Handle(other), 100);
    EXPECT_EQ(ChangedSince(sdk, later, known), Handles({other}));
}

TEST_F(TraversalTest, AMarkOfAnotherDocumentListsNothingAndSaysSo) {
    const uint64_t mark = sdk.GetDocumentChangeMark();
    engine.NewDocument();
    bool known = true;
    EXPECT_TRUE(ChangedSince(sdk, mark, known).empty());
    EXPECT_FALSE(known);
}
