/*
 * Tests voids whose host is a slab. The fixture builds a slab, and MakeVoid creates a pending void
 * in one command step. SetStatus changes the status in another step and drains parametric work
 * only after that step ends. Accepting a void clips the slab's surface through a "Clip Surface"
 * command. The tests check the clip's bounds and the slab's volume, undo and reopen, hosts with no
 * surface, a whole run over a duct, fitting the view, and the history button.
 */
#include <gtest/gtest.h>

#include "ComponentDrawingFixture.h"
#include "DocumentChecks.h"
#include "DrawingViews.h"
#include "MenuCommandsInterface.h"
#include "Pictures.h"
#include "Slabs.h"
#include "core/host/Selection.h"
#include "core/host/UndoScope.h"
#include "model/voids/VoidParams.h"
#include "rvfc/RVParametricObj.h"
#include "voids/HostMenuCommands.h"
#include "voids/RVVoidObj.h"
#include "voids/VoidStorage.h"
#include "voids/commands/CMenu_ProvisionForVoids.h"
#include "voids/object/CProviderShapePane_VoidObject.h"

using namespace Norvaskel;
using RVFC::RVObjects::RVParametricObj;
using RVFC::RVObjects::RVVoidObj;

namespace voids_in_slab_test {

constexpr double kThickness = 250;
constexpr double kTop = 3000;
// The full slab volume, 6000 × 4000 × 250 = 6e9. Each opening is subtracted from this.
constexpr double kWhole = 6000.0 * 4000 * kThickness;

// A slab 6 m by 4 m, 250 deep below its top at 3 m, and voids in it made as
// the provision-for-voids run makes them: the crossing's solid centred on
// the void's origin, the void standing at the crossing's centre.
class VoidsInSlabTest : public ComponentDrawingFixture {
protected:
    // Alerts are cleared so no message from building the slab carries into a test.
    VoidsInSlabTest() { engine.Alerts().Clear(); }

    double Volume(RVHandle object) {
        double volume = 0;
        for (const auto& solid : StandIn::ObjectSolids(doc(), engine.Solids(), engine.Resolve(object)))
            volume += solid.Volume();
        return volume;
    }
    // The slab's surface is its first auxiliary object, and clips are added under it.
    RVHandle Surface() { return sdk.GetFirstAuxObject(slab); }
    // The surface holds one member besides its clips, so subtracting one gives the clip count.
    size_t Clips() { return doc().Get(engine.Resolve(Surface()))->members.size() - 1; }
    // The objects of the active layer: an outline left lying there shows.
    size_t LayerObjects() { return doc().Get(doc().ActiveLayer())->members.size(); }

    // A crossing w wide (x) and d deep (y) through the slab at (x, y).
    RVHandle MakeVoid(RVHandle host, double x, double y, double w, double d) {
        UndoScope step = UndoScope::Begin(RVUndoEvent::kCommand, "Create voids");
        // The rectangle is w by d and centred on the origin. The extrusion is centred in z too, so
        // the void's origin is the crossing's centre.
        const RVHandle outline = sdk.CreateRectangle({d / 2, -w / 2, -d / 2, w / 2});
        const RVHandle solid = sdk.CreateExtrusion(outline, -kThickness / 2, kThickness / 2);
        // The outline is deleted at once so it is not left lying in the layer, which the accept
        // test checks.
        sdk.DeleteObject(outline, 0);
        VoidProperties candidate;
        candidate.netWidth = w;
        candidate.netHeight = kThickness;
        candidate.shape = 1;
        candidate.hostIndex = sdk.GetObjectInternalIndex(host);
        const RVHandle made = RVVoidObj::CreateVoid(nullptr, solid, candidate, {});
        EXPECT_NE(made, nullptr);
        step.RecordNewObject(made);
        // z = 3000 − 125 = 2875 puts the void's centre at the slab's mid-depth.
        sdk.MoveObject3D(made, x, y, kTop - kThickness / 2, false);
        sdk.RegenerateObject(made);
        step.End();
        // Parametric work queued by the step runs only after the step has ended.
        engine.Parametrics().Drain();
        return made;
    }
    void SetStatus(RVHandle made, int32_t status) {
        {
            UndoScope step = UndoScope::Begin(RVUndoEvent::kCommand, "Status");
            RVVoidObj(made).SetStatus(status, true);
            sdk.RegenerateObject(made);
        }
        engine.Parametrics().Drain();
    }
    size_t ClipCommands() {
        size_t count = 0;
        // Only finished runs of the clip command count, so a run that did nothing is not counted.
        for (const auto& run : engine.Commands().Log()) count += run.name == "Clip Surface" && run.done;
        return count;
    }

    RVHandle slab = engine.Handle(
        StandIn::CreateSlab(engine.Current(), {{{0, 0}, {6000, 0}, {6000, 4000}, {0, 4000}}, kThickness, kTop}));
};

TEST_F(VoidsInSlabTest, AVoidAcceptedInASlabCutsItsOpeningWithTheClearancesAndUndoesWithItsStep) {
    const RVHandle made = MakeVoid(slab, 2000, 1500, 400, 300);
    const size_t layerObjects = LayerObjects();
    // This snapshot of the pending state is compared after the undo, so the status step must
    // reverse everything it did.
    const std::string pending = DumpApartFromCounters(doc());
    SetStatus(made, kVoidAccepted);

    const VoidProperties p = RVVoidObj(made).GetProperties();
    const RVHandle clip = sdk.GetObjectByInternalIndex(p.clipperIndex);
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(sdk.GetParentObject(clip), Surface());
    EXPECT_EQ(ClipCommands(), 1u);
    // 400 x 300 with the "other" column's 50 around, each half a multiple of
    // the 25 step: 500 x 400, centred on the void.
    RVRect2D box;
    ASSERT_TRUE(sdk.GetObjectBounds2D(clip, box));
    EXPECT_NEAR(box.left, 1750, 1e-6);
    EXPECT_NEAR(box.right, 2250, 1e-6);
    EXPECT_NEAR(box.bottom, 1300, 1e-6);
    EXPECT_NEAR(box.top, 1700, 1e-6);
    // 6e9 − 500 × 400 × 250 = 6e9 − 5e7.
    EXPECT_NEAR(Volume(slab), kWhole - 500.0 * 400 * kThickness, 1e-1);
    EXPECT_EQ(LayerObjects(), layerObjects) << "no outline left lying in the layer";
    EXPECT_TRUE(sdk.IsObjectSelected(made));
    EXPECT_TRUE(DrawPictures(engine, "slab-with-accepted-void"));

    ASSERT_TRUE(engine.Undo().UndoLast());
    EXPECT_EQ(DocumentDifference(pending, DumpApartFromCounters(doc())), "");
    EXPECT_NEAR(Volume(slab), kWhole, 1e-1);
}

TEST_F(VoidsInSlabTest, LeavingAcceptedTakesTheClipAwayAndAcceptingAgainLeavesOneClip) {
    const RVHandle made = MakeVoid(slab, 2000, 1500, 400, 300);
    SetStatus(made, kVoidAccepted);
    // Accepting again must not add a second clip, so the count stays at one.
    SetStatus(made, kVoidAccepted);
    EXPECT_EQ(Clips(), 1u);
    EXPECT_NEAR(Volume(slab), kWhole - 500.0 * 400 * kThickness, 1e-1);

    SetStatus(made, kVoidRejected);
    EXPECT_EQ(Clips(), 0u);
    EXPECT_NEAR(Volume(slab), kWhole, 1e-1);
    // Leaving accepted stores the status it left in __PrevStatus.
    EXPECT_EQ(RVParametricObj(made).Get(VoidParam::kPrevStatus), "1");

    SetStatus(made, kVoidAccepted);
    const int32_t clipper = RVVoidObj(made).GetProperties().clipperIndex;
    ASSERT_TRUE(SaveAndReopen(engine));
    const RVHandle reopened = sdk.GetObjectByInternalIndex(clipper);
    ASSERT_NE(reopened, nullptr);
    // The clip sits in the surface, which sits in the slab, so the reopened slab is the clip's
    // parent's parent.
    const RVHandle reopenedSlab = sdk.GetParentObject(sdk.GetParentObject(reopened));
    EXPECT_NEAR(Volume(reopenedSlab), kWhole - 500.0 * 400 * kThickness, 1e-1);
}

TEST_F(VoidsInSlabTest, AcceptingMakesNoClipWithoutASlabWithASurface) {
    const RVHandle wall = sdk.CreateWall({{0, 5000}, {6000, 5000}, 200, 3000});
    const RVHandle inWall = MakeVoid(wall, 3000, 5000, 400, 200);
    const RVHandle inSlab = MakeVoid(slab, 2000, 1500, 400, 300);
    {
        // The surface is deleted inside a host call, so the slab keeps no surface to clip.
        const StandIn::HostCall call(engine.Parametrics());
        sdk.DeleteObject(Surface(), 1);
    }
    for (RVHandle made : {inWall, inSlab}) {
        const size_t layerObjects = LayerObjects();
        UndoScope step = UndoScope::Begin(RVUndoEvent::kCommand, "Status");
        // Neither the wall's void nor the slab's void without a surface can be clipped. The clip
        // index stays -1, and no outline is left behind.
        EXPECT_FALSE(RVVoidObj(made).ClipHostSlab());
        step.End();
        EXPECT_EQ(RVVoidObj(made).GetProperties().clipperIndex, -1);
        EXPECT_EQ(LayerObjects(), layerObjects) << "no outline left lying in the layer";
    }
    EXPECT_EQ(ClipCommands(), 0u);
}

TEST_F(VoidsInSlabTest, ARunOverADuctRisingThroughTheSlabMakesAVoidThatClipsItWhenAccepted) {
    VoidDefinitionRecord slabs, ducts;
    slabs.name = "Slabs";
    slabs.objectType = RVObjectType::kParametric;
    slabs.objectName = "Slab";
    slabs.discipline = kVoidStructural;
    ducts.name = "Ducts";
    ducts.objectType = RVObjectType::kParametric;
    ducts.objectName = "NK_DuctComponent";
    ducts.discipline = kVoidMechanical;
    SaveVoidDefinitions({slabs, ducts});
    // The mapping makes slabs the hosts and ducts the colliders, so a duct crossing the slab
    // yields a void.
    SaveVoidMappings({{"Ducts in slabs", {slabs.identifier}, {ducts.identifier}}});
    // The duct runs upright at (2000, 1500) from 1000 to 5000, through the slab between 2750 and
    // 3000.
    Run(Discipline::kDucting, {{2000, 1500, 1000}, {2000, 1500, 5000}});
    CMenu_ProvisionForVoids_EventSink sink{engine.Callback()};
    // The chooser accepts the mappings unchanged, so no dialog is needed.
    sink.SetMappingChooser([](std::vector<VoidMappingRecord>&) { return true; });
    {
        const StandIn::HostCall call(engine.Parametrics());
        sink.OnExecute(2);
    }
    const std::vector<RVHandle> voids = RVVoidObj::CollectVoidHandles(kVoidListTraversal);
    ASSERT_EQ(voids.size(), 1u);
    EXPECT_EQ(RVVoidObj(voids[0]).GetProperties().hostIndex, sdk.GetObjectInternalIndex(slab));
    // Pending, the void draws its body, a whole one though the crossing is
    // the duct's sheet: the opening of 500 x 300 through the slab.
    double drawn = 0;
    for (RVHandle m = sdk.GetFirstMemberObject(voids[0]); m; m = sdk.GetNextObject(m))
        if (sdk.GetObjectTypeCode(m) != RVObjectType::kGroup) drawn += Volume(m);
    EXPECT_NEAR(drawn, 500.0 * 300 * kThickness, 1);

    SetStatus(voids[0], kVoidAccepted);
    ASSERT_NE(sdk.GetObjectByInternalIndex(RVVoidObj(voids[0]).GetProperties().clipperIndex), nullptr);
    // The duct's 400 x 200 with the mechanical column's 50 around: 500 x 300,
    // whichever way the duct turns its width.
    EXPECT_NEAR(Volume(slab), kWhole - 500.0 * 300 * kThickness, 1e-1);
    EXPECT_TRUE(DrawPictures(engine, "slab-with-duct-void"));
}

TEST_F(VoidsInSlabTest, FittingTheViewSelectsTheObjectsAndLeavesTheSelectionAsAsked) {
    const RVHandle made = MakeVoid(slab, 2000, 1500, 400, 300);
    RunFitToObjects({slab}, true);
    // Passing true leaves the fitted objects selected.
    EXPECT_EQ(GetSelectedObjects(), std::vector<RVHandle>{slab});
    int32_t property = -1;
    ASSERT_TRUE(
        sdk.GetObjectPropertyByCode(sdk.GetActiveLayer(), MenuCommandsInterface::kFittedLayerProperty, property));
    EXPECT_EQ(property, 0);
    ASSERT_FALSE(engine.Commands().Log().empty());
    EXPECT_EQ(engine.Commands().Log().back().name, "Fit To Objects");
    EXPECT_EQ(engine.Commands().Log().back().objects, std::vector<int32_t>{sdk.GetObjectInternalIndex(slab)});
    RVRect2D area;
    ASSERT_TRUE(sdk.GetLayerViewArea(sdk.GetActiveLayer(), area));
    // The view is centred on the slab's middle, x = 3000.
    EXPECT_NEAR((area.left + area.right) / 2, 3000, 1e-6);

    RunFitToObjects({made}, false);
    // Passing false leaves nothing selected, while the log still names the fitted void.
    EXPECT_TRUE(GetSelectedObjects().empty());
    EXPECT_EQ(engine.Commands().Log().back().objects, std::vector<int32_t>{sdk.GetObjectInternalIndex(made)});
}

TEST_F(VoidsInSlabTest, ThePanesHistoryButtonShowsTheVoidsComments) {
    const RVHandle made = MakeVoid(slab, 2000, 1500, 400, 300);
    CProviderShapePane_Void pane;
    engine.Panes().Show(engine.Resolve(made), &pane);
    const size_t runs = engine.Dialogs().Runs().size();
    // The scripted dialog is closed with OK, which gives a result of 1.
    engine.Dialogs().Script(StandIn::DialogScript().OK());
    ASSERT_TRUE(engine.Panes().Press(pane.GetWidgetID("Button_ViewHistory")));
    ASSERT_EQ(engine.Dialogs().Runs().size(), runs + 1);
    EXPECT_EQ(engine.Dialogs().LastRun()->result, 1);
}

}  // namespace voids_in_slab_test
