/*
 * These tests cover the object-info panes of duct, pipe and cable-carrier placeholders. Each test
 * creates a straight placeholder 1000 long with Run. `engine.Panes().Show` then binds a provider
 * to the object and builds its widgets, which Find looks up by parameter or by localized label.
 * The tests check which widgets each discipline has and hides. They also check that stored choices
 * the pane no longer offers are corrected in one undoable step, with the requested rebuild run
 * before the pane returns. Finally, they check that a widget event can walk the selection.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "DocumentChecks.h"
#include "ModuleFixture.h"
#include "core/records/ComponentCodes.h"
#include "core/records/SharedParams.h"
#include "model/placeholders/RVMEPPlaceholderObj.h"
#include "objects/placeholders/IProvider_MEPPlaceholder.h"
#include "rvfc/RVObject.h"
#include "rvfc/RVParametricObj.h"
#include "rvfc/SDKLayer.h"

using namespace Norvaskel;
using RVFC::RVObjects::RVParametricObj;

namespace {

class PlaceholderPaneTest : public ModuleFixture {
protected:
    RVHandle Run(Discipline discipline) {
        const RVHandle path = engine.SDK().CreatePolygon3D({{{0, 0, 0}, {1000, 0, 0}}, false});
        // Unlike the handles fixture, this Run neither regenerates the object nor wraps creation
        // in a HostCall.
        return CreateMEPPlaceholderOnPath(path, discipline);
    }
    bool Visible(const char* parameter) {
        const StandIn::PaneWidget* widget = engine.Panes().Find(parameter);
        // A widget the pane never built counts as hidden, the same as one it built and hid.
        return widget && widget->IsVisible();
    }
};

TEST_F(PlaceholderPaneTest, EachDisciplineDeclaresItsOwnSections) {
    CProvider_PipePlaceholder pipePane;
    const RVHandle pipe = Run(Discipline::kPiping);
    ASSERT_TRUE(engine.Panes().Show(engine.Resolve(pipe), &pipePane));
    EXPECT_EQ(pipePane.GetComponentType(), ComponentType::kPlaceholder);
    EXPECT_EQ(engine.Panes().Find("Height"), nullptr) << "pipes have no height";
    EXPECT_EQ(engine.Panes().Find("VelocityPressure"), nullptr);
    ASSERT_NE(engine.Panes().Find("Shape"), nullptr);
    EXPECT_FALSE(engine.Panes().Find("Shape")->IsVisible());
    EXPECT_FALSE(engine.Panes().Find("Shape")->IsEnabled());
    EXPECT_FALSE(Visible("InsulationThickness")) << "no insulation chosen";

    CProvider_CableCarrierPlaceholder trayPane;
    const RVHandle tray = Run(Discipline::kCableCarrier);
    ASSERT_TRUE(engine.Panes().Show(engine.Resolve(tray), &trayPane));
    EXPECT_EQ(engine.Panes().Find("Velocity"), nullptr);
    EXPECT_NE(engine.Panes().Find("FrictionFactor"), nullptr);
    const int32_t type = static_cast<int32_t>(RVParametricObj(tray).Get(SharedParam::kType).ToInteger());
    // The compartments widget shows only for type 2 and the cover widget only for type 0. These
    // checks hold whatever type the new tray carries.
    EXPECT_EQ(Visible("NumCompartments"), type == 2);
    EXPECT_EQ(Visible("CableTrayHasCover"), type == 0);
}

TEST_F(PlaceholderPaneTest, ARoundDuctHidesItsHeightAndNamesItsDiameter) {
    CProvider_DuctPlaceholder pane;
    const RVHandle duct = Run(Discipline::kDucting);
    // With the shape set to "0", the duct is round: the height and its lock are hidden, and the
    // diameters appear under their localized labels.
    ASSERT_TRUE(RVParametricObj(duct).Set(SharedParam::kShape, "0"));
    ASSERT_TRUE(engine.Panes().Show(engine.Resolve(duct), &pane));
    EXPECT_FALSE(Visible("Height"));
    EXPECT_FALSE(Visible("LockHeight"));
    EXPECT_NE(engine.Panes().Find(TXString::LoadLocalized("Global", "param_NominalDiameter")), nullptr);
    EXPECT_NE(engine.Panes().Find(TXString::LoadLocalized("Global", "param_OuterDiameter")), nullptr);
    ASSERT_NE(engine.Panes().Find("Size"), nullptr);
    EXPECT_FALSE(engine.Panes().Find("Size")->IsEnabled()) << "the size is read-only";
}

TEST_F(PlaceholderPaneTest, AnInsulationNoLongerOfferedBecomesNone) {
    CProvider_DuctPlaceholder pane;
    const RVHandle duct = Run(Discipline::kDucting);
    ASSERT_TRUE(RVParametricObj(duct).Set(SharedParam::kInsulationID, 4711));
    ASSERT_TRUE(engine.Panes().Show(engine.Resolve(duct), &pane));
    // Show resets an insulation id the pane does not list to -1, and the thickness widget then
    // stays hidden.
    EXPECT_EQ(RVParametricObj(duct).Get(SharedParam::kInsulationID), -1);
    EXPECT_FALSE(Visible("InsulationThickness"));
}

TEST_F(PlaceholderPaneTest, ChoicesNoLongerOfferedAreCorrectedInOneStepThatUndoesThem) {
    CProvider_DuctPlaceholder pane;
    const RVHandle duct = Run(Discipline::kDucting);
    // Shown once, the document holds the settings the popups list.
    ASSERT_TRUE(engine.Panes().Show(engine.Resolve(duct), &pane));
    ASSERT_TRUE(RVParametricObj(duct).Set(SharedParam::kFamilyType, ""));
    ASSERT_TRUE(RVParametricObj(duct).Set(SharedParam::kInsulationID, 4711));
    // The snapshot already holds the empty family type and the unlisted insulation, so undoing the
    // correction must bring back exactly these values.
    const std::string before = doc().Dump();
    const size_t steps = engine.Undo().History().size();

    ASSERT_TRUE(engine.Panes().Show(engine.Resolve(duct), &pane));
    EXPECT_NE(RVParametricObj(duct).Get(SharedParam::kFamilyType), TXString()) << "an empty type is not offered";
    EXPECT_EQ(RVParametricObj(duct).Get(SharedParam::kInsulationID), -1);
    // Both corrections must add exactly one undo step.
    ASSERT_EQ(engine.Undo().History().size(), steps + 1);
    ASSERT_TRUE(engine.Undo().UndoLast());
    EXPECT_EQ(DocumentDifference(before, doc().Dump()), "") << "undone, the stored values and the body are back";
}

// A correction asks for the placeholder to be rebuilt: the host runs that
// before the pane hands control back, whether the pane is shown or edited.
TEST_F(PlaceholderPaneTest, TheRebuildACorrectionAsksForRunsBeforeThePaneReturns) {
    CProvider_DuctPlaceholder pane;
    const RVHandle duct = Run(Discipline::kDucting);
    const StandIn::ObjectId id = engine.Resolve(duct);
    const auto rebuilds = [&] {
        // The count is how often the id appears in the engine's list of recalculations.
        const auto& runs = engine.Parametrics().Recalculations();
        return std::count(runs.begin(), runs.end(), id);
    };
    const auto expectNothingQueued = [&](const char* when) {
        const auto done = rebuilds();
        { const StandIn::HostCall nothing(engine.Parametrics()); }
        EXPECT_EQ(rebuilds(), done) << when << ": a later host call ran a rebuild left queued";
    };

    ASSERT_TRUE(RVParametricObj(duct).Set(SharedParam::kInsulationID, 4711));
    auto before = rebuilds();
    ASSERT_TRUE(engine.Panes().Show(id, &pane));
    EXPECT_GT(rebuilds(), before) << "shown";
    expectNothingQueued("shown");

    // Another hand takes the insulation away again; the next edit corrects it.
    ASSERT_TRUE(RVParametricObj(duct).Set(SharedParam::kInsulationID, 4711));
    before = rebuilds();
    // Checking LockWidth is the edit. It also corrects the insulation set back to 4711 just
    // before.
    ASSERT_TRUE(engine.Panes().Check(engine.Panes().Find("LockWidth")->GetWidgetID(), true));
    EXPECT_EQ(RVParametricObj(duct).Get(SharedParam::kInsulationID), -1);
    EXPECT_GT(rebuilds(), before) << "edited";
    expectNothingQueued("edited");
}

// The value a widget event carries: the text typed.
struct TypedText final : IWidgetValueAccess {
    explicit TypedText(TXString text) : text(std::move(text)) {}
    // Only GetText matters here: the boolean getter answers false and the setters are ignored.
    bool GetBoolean(WidgetValueHandle) override { return false; }
    void SetBoolean(WidgetValueHandle, bool) override {}
    TXString GetText(WidgetValueHandle) override { return text; }
    void SetText(WidgetValueHandle, const TXString&) override {}
    TXString text;
};

TEST_F(PlaceholderPaneTest, AWidthWalksTheSelectionAndWritesOnlyPlaceholdersOfItsKind) {
    CProvider_DuctPlaceholder pane;
    const RVHandle first = Run(Discipline::kDucting);
    const RVHandle pipe = Run(Discipline::kPiping);
    const RVHandle last = Run(Discipline::kDucting);
    // The pipe is selected between the two ducts, so a walk over the selection has to pass it.
    for (const RVHandle object : {first, pipe, last}) RVFC::RVObjects::RVObject(object).SetSelected(true);
    ASSERT_TRUE(engine.Panes().Show(engine.Resolve(first), &pane));
    const TXString pipeWidth = RVParametricObj(pipe).Get(SharedParam::kWidthText);
    TypedText typed("XYZ");
    WidgetEventMessage event{engine.Panes().Find("Width")->GetWidgetID(), &typed, nullptr};
    bool recalculate = false;
    bool accepted = false;

    // Without walkNext, only the shown duct takes the typed text.
    pane.OnWidgetEvent(event, recalculate, accepted);
    EXPECT_TRUE(accepted);
    EXPECT_EQ(RVParametricObj(first).Get(SharedParam::kWidthText), TXString("XYZ"));
    EXPECT_NE(RVParametricObj(last).Get(SharedParam::kWidthText), TXString("XYZ")) << "no direction: the walk ends";

    // With walkNext set, the same event is applied along the selection: both ducts take "ABC", and
    // the pipe is skipped with its width unchanged.
    event.walkNext = true;
    typed.text = "ABC";
    pane.OnWidgetEvent(event, recalculate, accepted);
    EXPECT_EQ(RVParametricObj(first).Get(SharedParam::kWidthText), TXString("ABC"));
    EXPECT_EQ(RVParametricObj(last).Get(SharedParam::kWidthText), TXString("ABC"));
    EXPECT_EQ(RVParametricObj(pipe).Get(SharedParam::kWidthText), pipeWidth)
        << "a pipe placeholder is not a duct's kind";
}

}  // namespace
