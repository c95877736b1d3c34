/*
 * Tests the context menu of a ducting run through the engine's ContextMenus service. The menu
 * holds five commands, read by localized key and chosen by their text. The fixture draws an
 * L-shaped duct and selects it, as a right click does. Apply Slope goes through a scripted dialog,
 * while Reverse Direction and Divide Slope act directly. Each changing command must be one named
 * undo step that restores the dump, and the select commands follow joined runs in either
 * direction.
 */
#include <gtest/gtest.h>

#include "ComponentDrawingFixture.h"
#include "core/records/ComponentCodes.h"
#include "core/records/SharedParams.h"
#include "model/path/RVPathObj.h"
#include "rvfc/RVParametricObj.h"

using namespace Norvaskel;
using RVFC::RVObjects::RVParametricObj;

namespace {

class ComponentContextMenuTest : public ComponentDrawingFixture {
protected:
    ComponentContextMenuTest() {
        // Two legs of 1000 give a plan length of 2000, with every vertex at z 0.
        duct = Run(Discipline::kDucting, {{0, 0, 0}, {1000, 0, 0}, {1000, 1000, 0}}, "200", "200",
                   ComponentType::kSegmentGroup);
        // Opening the menu selects the object, as a right click does.
        sdk.SetObjectSelected(duct, 1);
    }
    RVPolygon3D PathOf(RVHandle object) {
        RVPolygon3D path;
        RVPathObj(object).GetPath3D(path, false);
        return path;
    }
    // Menu texts load from the Global strings, so the checks follow the localized wording.
    static TXString Text(const char* key) { return TXString::LoadLocalized("Global", key); }
    // The menu API takes the document object id, so the handle is resolved first.
    StandIn::ObjectId Id() { return engine.Resolve(duct); }

    RVHandle duct = nullptr;
    // The dialog item that holds the slope value.
    static constexpr int32_t kValueField = 3;
};

// "Reverse Direction" is compared as literal text, and the other four come from localized keys.
TEST_F(ComponentContextMenuTest, TheMenuOffersTheFiveCommandsInOrder) {
    const auto items = engine.ContextMenus().Items(Id());
    const std::vector<TXString> expected{Text("ContextMenu_SelectUpwards"), Text("ContextMenu_SelectDownwards"),
                                         "Reverse Direction", Text("ContextMenu_DivideSlope"),
                                         Text("ContextMenu_ApplySlope")};
    EXPECT_EQ(items, expected);
}

TEST_F(ComponentContextMenuTest, ASlopeOfTwoPercentRisingOpensTheDialogWithMinusTwoAndAppliesTheEnteredFall) {
    EXPECT_TRUE(RVParametricObj(duct).Set(SharedParam::kSlope, 0.02));
    double shown = 0;
    engine.Dialogs().Script(
        StandIn::DialogScript()
            .Check([&](const StandIn::DialogModel& dialog) { shown = dialog.Find(kValueField)->real; })
            .SetReal(kValueField, 1.5)
            .OK());
    const std::string before = doc().Dump();
    ASSERT_TRUE(engine.ContextMenus().Choose(Id(), Text("ContextMenu_ApplySlope")));
    // A rising 2 percent slope is shown as a fall of -2.
    EXPECT_DOUBLE_EQ(shown, -2);
    const RVPolygon3D path = PathOf(duct);
    ASSERT_EQ(path.vertices.size(), 3u);
    // A 1.5 percent fall over 1000 gives -15 at the corner, and over 2000 gives -30 at the end.
    EXPECT_NEAR(path.vertices[1].z, -15, 1e-6);
    EXPECT_NEAR(path.vertices[2].z, -30, 1e-6);
    EXPECT_EQ(engine.Undo().History().back().name, "Apply Slope");
    ASSERT_TRUE(engine.Undo().UndoLast());
    EXPECT_TRUE(doc().Dump() == before);
}

TEST_F(ComponentContextMenuTest, CancellingTheSlopeDialogChangesNothingAndResetsNothing) {
    const std::string before = doc().Dump();
    const size_t steps = engine.Undo().History().size();
    const size_t regenerations = engine.Journal().Regenerations().size();
    engine.Dialogs().Script(StandIn::DialogScript().Cancel());
    ASSERT_TRUE(engine.ContextMenus().Choose(Id(), Text("ContextMenu_ApplySlope")));
    EXPECT_TRUE(doc().Dump() == before);
    EXPECT_EQ(engine.Undo().History().size(), steps);
    // A cancelled dialog triggers no regeneration, along with no change and no undo step.
    EXPECT_EQ(engine.Journal().Regenerations().size(), regenerations);
}

TEST_F(ComponentContextMenuTest, ReversingAndDividingTheSlopeAreEachOneUndoStep) {
    struct Case {
        TXString item;
        const char* step;
    };
    {
        // The rewrite and reset run inside a HostCall scope on the parametrics. The new path falls
        // 40 over the first leg and 60 over the second.
        StandIn::HostCall call(engine.Parametrics());
        RewritePath(duct, {{{0, 0, 0}, {1000, 0, -40}, {1000, 1000, -100}}, false}, true);
        RVParametricObj(duct).ResetObject();
    }
    for (const Case& c :
         {Case{"Reverse Direction", "Reverse Direction"}, Case{Text("ContextMenu_DivideSlope"), "Divide Slope"}}) {
        const std::string before = doc().Dump();
        ASSERT_TRUE(engine.ContextMenus().Choose(Id(), c.item));
        const RVPolygon3D path = PathOf(duct);
        ASSERT_EQ(path.vertices.size(), 3u);
        if (std::string(c.step) == "Reverse Direction") {
            // Reversal moves the lowest end, -100, to the front.
            EXPECT_NEAR(path.vertices.front().z, -100, 1e-6);
        } else {
            // The fall spreads evenly over the plan length of 2000.
            EXPECT_NEAR(path.vertices[1].z, -50, 1e-6);
        }
        EXPECT_EQ(engine.Undo().History().back().name, c.step);
        ASSERT_TRUE(engine.Undo().UndoLast());
        EXPECT_TRUE(doc().Dump() == before) << c.step;
    }
}

TEST_F(ComponentContextMenuTest, SelectingDownwardsSelectsTheRunJoinedAtTheEnd) {
    // next starts at the duct's end point (1000, 1000), and before ends at its start (0, 0).
    const RVHandle next =
        Run(Discipline::kDucting, {{1000, 1000, 0}, {1000, 3000, 0}}, "200", "200", ComponentType::kSegmentGroup);
    const RVHandle before =
        Run(Discipline::kDucting, {{-2000, 0, 0}, {0, 0, 0}}, "200", "200", ComponentType::kSegmentGroup);
    sdk.SetObjectSelected(duct, 1);
    // Downwards follows the duct's end only, so the run joined at its start stays unselected.
    ASSERT_TRUE(engine.ContextMenus().Choose(Id(), Text("ContextMenu_SelectDownwards")));
    EXPECT_TRUE(sdk.IsObjectSelected(next));
    EXPECT_FALSE(sdk.IsObjectSelected(before));
    // Upwards then follows the start and selects the run that ends there.
    ASSERT_TRUE(engine.ContextMenus().Choose(Id(), Text("ContextMenu_SelectUpwards")));
    EXPECT_TRUE(sdk.IsObjectSelected(before));
}

}  // namespace
