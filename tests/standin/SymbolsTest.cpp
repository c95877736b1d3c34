/*
 * Checks that no symbol definition comes to draw itself, whether an instance is made, moved into a
 * container or read back from a file, and that an instance must point at a symbol definition.
 * Further tests fill a linked text from the record its instance carries, draw nested symbols whose
 * copies double at every level, refuse a drawing past kMostDrawnObjects in the engine's views and
 * in the rvhost tool, and work out nested bounds. ForcedInstance writes an instance straight into
 * the document, and Opens sends the document through JSON so the loader's own checks judge it.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "DocumentChecks.h"
#include "DocumentFile.h"
#include "DrawingViews.h"
#include "Engine.h"
#include "HostSDK.h"
#include "Symbols.h"
#include "TempFolder.h"

using namespace StandIn;

namespace {

class SymbolsTest : public ::testing::Test {
protected:
    Document& doc() { return engine.GetDocument(); }
    // An instance of `definition` put inside `container` whatever it makes
    // of the drawing, as a damaged file could hold it.
    ObjectId ForcedInstance(ObjectId definition, ObjectId container) {
        // Skips CreateSymbolInstance and sets the definition by hand, so a loop it would refuse
        // reaches the file checks instead.
        const ObjectId id = doc().Create(RVObjectType::kSymbol, container);
        doc().Edit(id)->As<SymbolData>()->definition = definition;
        return id;
    }
    // Writes the document to JSON and reads it back so the loader's checks run; on failure error
    // holds the reason.
    bool Opens(std::string& error) { return DocumentFile::FromJson(DocumentFile::ToJson(doc()), error) != nullptr; }

    Engine engine;
    HostSDK& sdk = engine.SDK();
};

TEST_F(SymbolsTest, NoDefinitionComesToDrawItself) {
    const ObjectId a = CreateSymbolDefinition(doc(), "A");
    const ObjectId b = CreateSymbolDefinition(doc(), "B");
    const ObjectId folder = CreateSymbolFolder(doc(), "Folder");
    // An instance of A inside A itself is refused with id 0.
    EXPECT_EQ(CreateSymbolInstance(doc(), a, a, {0, 0, 0}, 0), 0u);
    const ObjectId aInB = CreateSymbolInstance(doc(), a, b, {0, 0, 0}, 0);
    ASSERT_NE(aInB, 0u);
    EXPECT_EQ(CreateSymbolInstance(doc(), b, a, {0, 0, 0}, 0), 0u) << "A would draw B, which draws A";

    const RVHandle bInLayer = sdk.CreateSymbolInstance(engine.Handle(b), {0, 0, 0}, 0);
    // Moving the instance of B into A is refused for the same loop, and it stays where it was.
    EXPECT_FALSE(sdk.AddObjectToContainer(bInLayer, engine.Handle(a)));
    const RVHandle group = sdk.CreateEmptyGroup();
    ASSERT_TRUE(sdk.AddObjectToContainer(bInLayer, group));
    EXPECT_FALSE(sdk.AddObjectToContainer(group, engine.Handle(a))) << "the instance inside the group draws A too";
    // aInB is itself an instance of A, so moving it into A would make A draw itself.
    EXPECT_FALSE(sdk.AddObjectToContainer(engine.Handle(aInB), engine.Handle(a)));
    EXPECT_TRUE(sdk.AddObjectToContainer(engine.Handle(b), engine.Handle(folder))) << "folders draw nothing";
    EXPECT_EQ(sdk.GetParentObject(bInLayer), group);
}

TEST_F(SymbolsTest, ADocumentWhoseDefinitionDrawsItselfIsRefused) {
    const ObjectId a = CreateSymbolDefinition(doc(), "A");
    const ObjectId b = CreateSymbolDefinition(doc(), "B");
    // A inside a group inside B is plain nesting with no loop, so the document still opens.
    const ObjectId group = doc().Create(RVObjectType::kGroup, b);
    CreateSymbolInstance(doc(), a, group, {0, 0, 0}, 0);
    std::string error;
    ASSERT_TRUE(Opens(error)) << error;

    // B holding an instance of B is the shortest loop.
    const ObjectId self = ForcedInstance(b, b);
    EXPECT_FALSE(Opens(error));
    EXPECT_NE(error.find("drawing itself"), std::string::npos) << error;
    // Removed so that only the next loop is tested.
    doc().Remove(self);

    // A now draws B, and B draws A through the group, closing a loop of two.
    ForcedInstance(b, a);  // through the other definition
    EXPECT_FALSE(Opens(error));
    EXPECT_NE(error.find("drawing itself"), std::string::npos) << error;
}

TEST_F(SymbolsTest, AnInstanceShowsOnlyASymbolDefinition) {
    const ObjectId group = doc().Create(RVObjectType::kGroup, doc().ActiveLayer());
    // An instance pointing at a group, which is no symbol definition.
    ForcedInstance(group, doc().ActiveLayer());
    std::string error;
    EXPECT_FALSE(Opens(error));
    EXPECT_NE(error.find("no symbol definition"), std::string::npos) << error;
}

// A definition with a text linked to the "Size" field of its "Tag fields"
// record, shown by an instance whose record says "400x200" and by one
// without the record, saved and reopened.
TEST_F(SymbolsTest, ALinkedTextShowsTheFieldOfTheRecordItsInstanceCarries) {
    const RVHandle format = sdk.CreateRecordFormat("Tag fields");
    sdk.AddFieldText(format, "Size", RVFieldType::kText, "");
    const ObjectId definition = CreateSymbolDefinition(doc(), "Tag");
    // The definition carries a record of the format; the instances below reach theirs as their
    // first aux object.
    ASSERT_NE(sdk.CreateRecord(format, engine.Handle(definition)), nullptr);
    const RVHandle text = sdk.CreateTextBlock("Size", {0, 0}, false, 0);
    ASSERT_TRUE(doc().Move(engine.Resolve(text), definition));
    EXPECT_FALSE(LinkTextToField(doc(), definition, "Tag fields", "Size")) << "no text";
    ASSERT_TRUE(LinkTextToField(doc(), engine.Resolve(text), "Tag fields", "Size"));

    const RVHandle filled = sdk.CreateSymbolInstance(engine.Handle(definition), {0, 0, 0}, 0);
    const RVHandle bare = sdk.CreateSymbolInstance(engine.Handle(definition), {0, 1000, 0}, 0);
    // One instance fills the field, the other loses its record altogether.
    ASSERT_TRUE(sdk.SetFieldTextByName(sdk.GetFirstAuxObject(filled), "Size", "400x200"));
    ASSERT_TRUE(sdk.DeleteObject(sdk.GetFirstAuxObject(bare), 0));
    ASSERT_TRUE(SaveAndReopen(engine));

    std::vector<std::string> shown;
    for (const Geometry::PlanItem& item : DrawingPlan(doc()))
        if (item.text.shown) shown.push_back(item.text.lines.at(0));
    EXPECT_EQ(shown, (std::vector<std::string>{"400x200", "Size"}));
}

// Each definition holds two instances of the one before, the second 1 to
// the right; level 0 holds a line and a box 1 x 1 x 1. The top instance
// stands at x = 100.
class NestedSymbolsTest : public SymbolsTest {
protected:
    // Level 0 draws two objects and each level doubles them, so the top instance draws 2 x
    // 2^levels objects.
    RVHandle Nest(int levels) {
        ObjectId previous = CreateSymbolDefinition(doc(), "Level 0");
        const ObjectId line = doc().Create(RVObjectType::kLine2D, previous);
        doc().Edit(line)->As<LineData>()->points = {{0, 0, 0}, {1, 1, 0}};
        const ObjectId box = doc().Create(RVObjectType::kExtrusion, previous);
        *doc().Edit(box)->As<ExtrusionData>() = {{Geometry::RectangleCurve({1, 0, 0, 1}), {}}, 0, 1};
        for (int level = 1; level <= levels; ++level) {
            const ObjectId definition = CreateSymbolDefinition(doc(), TXString("Level " + std::to_string(level)));
            EXPECT_NE(CreateSymbolInstance(doc(), previous, definition, {0, 0, 0}, 0), 0u);
            // Each level adds 1 to the reach, so the copy farthest right stands at 100 + levels.
            EXPECT_NE(CreateSymbolInstance(doc(), previous, definition, {1, 0, 0}, 0), 0u);
            previous = definition;
        }
        return sdk.CreateSymbolInstance(engine.Handle(previous), {100, 0, 0}, 0);
    }
};

TEST_F(NestedSymbolsTest, ViewsDrawEveryCopyANestedSymbolShows) {
    Nest(5);
    // 2 x 2^5 = 64 objects drawn; the plan and the solids each hold 32 of them.
    EXPECT_EQ(DrawnObjectCount(doc()), 64u);
    EXPECT_EQ(DrawingRefusal(doc()), "");
    const auto plan = DrawingPlan(doc());
    ASSERT_EQ(plan.size(), 32u);
    EXPECT_EQ(plan.back().rings[0].front().x, 105) << "the last copy is 5 to the right";
    EXPECT_EQ(DrawingSolids(doc(), engine.Solids()).size(), 32u);
}

TEST_F(NestedSymbolsTest, ViewsRefuseADrawingWhoseNestedSymbolsShowTooManyCopiesAndMeasureItOncePerDefinition) {
    // Forty levels: 2^40 copies of the line and of the box.
    const RVHandle top = Nest(40);
    // 2 x 2^40 is far over the limit, so both views refuse and draw nothing.
    EXPECT_GT(DrawnObjectCount(doc()), kMostDrawnObjects);
    const std::string refusal = DrawingRefusal(doc());
    EXPECT_NE(refusal.find("more than 200000 objects"), std::string::npos) << refusal;
    EXPECT_TRUE(DrawingPlan(doc()).empty());
    EXPECT_TRUE(DrawingSolids(doc(), engine.Solids()).empty());
    // Its box is the copies' reach: 41 long, 1 deep and high.
    RVBox3D box;
    ASSERT_TRUE(sdk.GetObjectBounds3D(top, box));
    EXPECT_EQ(box.min, (RVPoint3D{100, 0, 0}));
    // x from 100 to 100 + 40 + 1 = 141: forty shifts of 1 plus the unit width.
    EXPECT_EQ(box.max, (RVPoint3D{141, 1, 1}));
    // One box solid was built, not one per copy.
    EXPECT_EQ(engine.Solids().Builds(), 1u) << "one box, measured once";

    // rvhost refuses the file with the reason and writes nothing.
    const TempFolder folder;
    std::string error;
    ASSERT_TRUE(engine.SaveDocument(folder.path() / "nested.rvdoc", error)) << error;
    // plan and view write SVG, model writes STL, chosen by the command's first letter.
    for (const char* command : {"plan", "view", "model"}) {
        SCOPED_TRACE(command);
        const std::filesystem::path target =
            folder.path() / (std::string("nested.") + (command[0] == 'm' ? "stl" : "svg"));
        // The shell line quotes each path and sends rvhost's error output to error.txt.
        const std::string run = std::string("'") + NK_RVHOST + "' " + command + " '" +
                                (folder.path() / "nested.rvdoc").string() + "' '" + target.string() + "' 2>'" +
                                (folder.path() / "error.txt").string() + "'";
        // Each of the three commands must exit non-zero, give the reason in its error output and
        // leave no target file.
        EXPECT_NE(std::system(run.c_str()), 0);
        EXPECT_NE(folder.Read("error.txt").find("nested.rvdoc: the drawing would show more than"), std::string::npos)
            << folder.Read("error.txt");
        EXPECT_FALSE(std::filesystem::exists(target));
    }
}

TEST_F(SymbolsTest, TheBoxOfDeeplyNestedSymbolsIsWorkedOutOncePerDefinition) {
    // Each definition holds two instances of the one before, the second one
    // further right: 2^40 instances are drawn in the end.
    ObjectId previous = CreateSymbolDefinition(doc(), "Level 0");
    const ObjectId line = doc().Create(RVObjectType::kLine2D, previous);
    doc().Edit(line)->As<LineData>()->points = {{0, 0, 0}, {1, 1, 0}};
    constexpr int kLevels = 40;
    for (int level = 1; level <= kLevels; ++level) {
        const ObjectId definition = CreateSymbolDefinition(doc(), TXString("Level " + std::to_string(level)));
        ASSERT_NE(CreateSymbolInstance(doc(), previous, definition, {0, 0, 0}, 0), 0u);
        ASSERT_NE(CreateSymbolInstance(doc(), previous, definition, {1, 0, 0}, 0), 0u);
        previous = definition;
    }
    const RVHandle top = sdk.CreateSymbolInstance(engine.Handle(previous), {100, 0, 0}, 0);
    RVRect2D box;
    ASSERT_TRUE(sdk.GetObjectBounds2D(top, box));
    // Top 1 and bottom 0 come from the line's ends, left from the instance at 100, right from 100
    // + 40 + 1 = 141.
    EXPECT_EQ(box, (RVRect2D{1, 100, 0, 100 + kLevels + 1}));
}

}  // namespace
