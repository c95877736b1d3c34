/*
 * Exercises slabs made through the host's slab interface and the two menu commands run on them.
 * Every test starts from a fresh engine that already holds one slab built from kSlab. The fixture
 * sums a slab's volume from the solids the engine draws for it, finds its surface as its first aux
 * object, and runs commands inside an undo step of their own so one UndoLast reverts them.
 * Commands report through the engine's command log, whose entries say whether the command was
 * done, which objects it took by internal index and, when it refused, why.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "DocumentChecks.h"
#include "DrawingViews.h"
#include "Engine.h"
#include "HostCommands.h"
#include "HostSDK.h"
#include "ParametricHost.h"
#include "Slabs.h"

using namespace StandIn;

namespace slabs_test {

// Thickness in drawing units; with the 4000 x 3000 outline it gives the full plate volume, 4000 x
// 3000 x 250 = 3e9.
constexpr double kThickness = 250;
// A slab 4 m by 3 m, its top 3 m up.
const RVSlabGeometry kSlab{{{0, 0}, {4000, 0}, {4000, 3000}, {0, 3000}}, kThickness, 3000};

// Members are built in declaration order, so the engine, its SDK and both host interfaces exist
// before CreateSlab runs for the slab member.
class SlabsTest : public ::testing::Test {
protected:
    Document& doc() { return engine.GetDocument(); }
    // The volume of the bodies the object draws.
    double Volume(RVHandle object) {
        // Adds up every solid ObjectSolids gives for the resolved object, so a clipped slab reads
        // as the plate less the hole.
        double volume = 0;
        for (const Geometry::Solid& solid : ObjectSolids(doc(), engine.Solids(), engine.Resolve(object)))
            volume += solid.Volume();
        return volume;
    }
    // The surface is the slab's first aux object, not the slab itself; the clip cases and
    // SurfaceMembers both rely on this.
    RVHandle Surface(RVHandle slab) { return sdk.GetFirstAuxObject(slab); }
    size_t SurfaceMembers(RVHandle slab) { return doc().Get(engine.Resolve(Surface(slab)))->members.size(); }
    // Runs the command by name inside an undo step of its own, as a command
    // of the module does.
    bool RunInStep(const char* name) {
        // Opening and closing the event around the call groups whatever the command changes into
        // one step, which a single UndoLast reverts.
        sdk.BeginUndoEvent(RVUndoEvent::kCommand);
        // A known command that refuses its selection still returns true and logs done false; an
        // unknown name returns false.
        const bool known = commands.RunMenuCommandByName(name, 0);
        sdk.EndUndoEvent();
        return known;
    }
    void SelectOnly(const std::vector<RVHandle>& objects) {
        // Clears every selected object, skipping slots whose Get gives null, before selecting just
        // the given ones, so no case inherits the previous selection.
        for (ObjectId id = 1; id < doc().SlotCount(); ++id)
            if (const ObjectData* data = doc().Get(id); data && data->selected)
                sdk.SetObjectSelected(engine.Handle(id), 0);
        for (RVHandle object : objects) sdk.SetObjectSelected(object, 1);
    }

    Engine engine;
    HostSDK& sdk = engine.SDK();
    // The interfaces the module asks the host for.
    HostSlabs slabs{engine.Current()};
    HostMenuCommands commands{engine.Commands()};
    RVHandle slab = slabs.CreateSlab(kSlab);
};

TEST_F(SlabsTest, ASlabIsAPlateBelowItsTopDrawnInPlanAndKeptBySaving) {
    ASSERT_NE(slab, nullptr);
    EXPECT_EQ(sdk.GetObjectTypeCode(slab), RVObjectType::kParametric);
    EXPECT_TRUE(IsSlab(doc(), engine.Resolve(slab)));
    // The plate lies wholly below its top: from 3000 - 250 = 2750 up to 3000, as the bounds then
    // check.
    EXPECT_NEAR(Volume(slab), 4000.0 * 3000 * kThickness, 1e-2);
    RVBox3D box;
    ASSERT_TRUE(sdk.GetObjectBounds3D(slab, box));
    EXPECT_NEAR(box.min.z, 3000 - kThickness, 1e-6);
    EXPECT_NEAR(box.max.z, 3000, 1e-6);
    EXPECT_NEAR(box.max.x, 4000, 1e-6);
    EXPECT_EQ(DrawingPlan(doc()).size(), 1u) << "its outline in plan";

    // The slab is found again after reopening by the internal index taken before the save.
    const int32_t index = sdk.GetObjectInternalIndex(slab);
    ASSERT_TRUE(SaveAndReopen(engine));
    const RVHandle reopened = sdk.GetObjectByInternalIndex(index);
    RVSlabGeometry geometry;
    ASSERT_TRUE(slabs.GetSlabGeometry(reopened, geometry));
    EXPECT_EQ(geometry.outline, kSlab.outline);
    EXPECT_DOUBLE_EQ(geometry.thickness, kThickness);
    EXPECT_DOUBLE_EQ(geometry.top, 3000);
    EXPECT_NEAR(Volume(reopened), 4000.0 * 3000 * kThickness, 1e-2);
}

TEST_F(SlabsTest, ASlabThatCannotStandIsRefused) {
    const struct {
        const char* why;
        RVSlabGeometry geometry;
    } cases[] = {
        {"two corners", {{{0, 0}, {1000, 0}}, 200, 0}},
        {"no area", {{{0, 0}, {1000, 0}, {2000, 0}}, 200, 0}},
        {"no thickness", {{{0, 0}, {1000, 0}, {0, 1000}}, 0, 0}},
        {"a corner that is no number", {{{0, 0}, {NAN, 0}, {0, 1000}}, 200, 0}},
        {"a top that is no number", {{{0, 0}, {1000, 0}, {0, 1000}}, 200, INFINITY}},
    };
    // Comparing dumps before and after shows that refused geometry leaves no trace in the
    // document.
    const std::string before = doc().Dump();
    for (const auto& c : cases) EXPECT_EQ(slabs.CreateSlab(c.geometry), nullptr) << c.why;
    EXPECT_EQ(doc().Dump(), before);
    RVSlabGeometry geometry;
    EXPECT_FALSE(slabs.GetSlabGeometry(sdk.CreateRectangle({1, 0, 0, 1}), geometry));
}

TEST_F(SlabsTest, ClipSurfaceCutsTheSelectedOutlineThroughTheSlabAndIsUndoneWithItsStep) {
    // A hole 600 x 400, x 1000 to 1600 and y 1300 to 1700, lying wholly inside the 4000 x 3000
    // outline.
    const RVHandle hole = sdk.CreateRectangle({.top = 1700, .left = 1000, .bottom = 1300, .right = 1600});
    SelectOnly({Surface(slab), hole});
    // Taken after the selection is set, so the undo check compares against the state the command
    // started from.
    const std::string selected = doc().Dump();
    ASSERT_TRUE(RunInStep("Clip Surface"));

    const auto& log = engine.Commands().Log();
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0].name, "Clip Surface");
    EXPECT_TRUE(log[0].done);
    // The surface comes first in the log's object list, then the hole.
    EXPECT_EQ(log[0].objects,
              (std::vector<int32_t>{sdk.GetObjectInternalIndex(Surface(slab)), sdk.GetObjectInternalIndex(hole)}));
    EXPECT_EQ(sdk.GetParentObject(hole), Surface(slab)) << "the clip is now the surface's";
    // (12,000,000 - 240,000) x 250 = 2,940,000,000: the plate less the hole through its full
    // thickness.
    EXPECT_NEAR(Volume(slab), (4000.0 * 3000 - 600.0 * 400) * kThickness, 1e-2);
    EXPECT_TRUE(engine.Solids().Of(doc(), engine.Resolve(sdk.GetFirstMemberObject(slab))).IsValidClosedSolid());

    // One UndoLast reverts the whole step RunInStep opened, taking the hole back out of the
    // surface and restoring the plate.
    ASSERT_TRUE(engine.Undo().UndoLast());
    EXPECT_EQ(DocumentDifference(selected, doc().Dump()), "") << "slab and outline as they were";
}

TEST_F(SlabsTest, ClipSurfaceChangesNothingUnlessOneSurfaceAndAClosedObjectAreSelected) {
    const RVHandle other = slabs.CreateSlab(kSlab);
    const RVHandle hole = sdk.CreateRectangle({.top = 1700, .left = 1000, .bottom = 1300, .right = 1600});
    const RVHandle line = sdk.CreateLine2D({0, 0}, {100, 100});
    const struct {
        std::vector<RVHandle> selection;
        const char* note;
    } cases[] = {
        {{}, "no surface selected"},
        {{hole}, "no surface selected"},
        {{slab, hole}, "no surface selected"},
        {{Surface(slab)}, "no closed 2D object selected"},
        {{Surface(slab), line}, "no closed 2D object selected"},
        {{Surface(slab), Surface(other), hole}, "more than one surface selected"},
    };
    for (const auto& c : cases) {
        SelectOnly(c.selection);
        const std::string before = doc().Dump();
        // Clearing the log each round makes entry 0 this round's run; each refusal must still be a
        // known command, log done false with its note, and change nothing.
        engine.Commands().ClearLog();
        ASSERT_TRUE(RunInStep("Clip Surface"));
        ASSERT_EQ(engine.Commands().Log().size(), 1u);
        EXPECT_FALSE(engine.Commands().Log()[0].done);
        EXPECT_EQ(engine.Commands().Log()[0].note, c.note);
        EXPECT_EQ(DocumentDifference(before, doc().Dump()), "") << c.note;
    }
}

TEST_F(SlabsTest, RegeneratingASurfaceDrawsItsSlabAgainFromWhatItHolds) {
    const RVHandle hole = sdk.CreateRectangle({.top = 1700, .left = 1000, .bottom = 1300, .right = 1600});
    SelectOnly({Surface(slab), hole});
    ASSERT_TRUE(RunInStep("Clip Surface"));
    ASSERT_EQ(SurfaceMembers(slab), 2u);
    {
        // The delete and the regeneration run while this HostCall on the engine's parametrics is
        // alive; it ends at the closing brace.
        const HostCall call(engine.Parametrics());
        sdk.DeleteObject(hole, 1);
        sdk.RegenerateObject(Surface(slab));
    }
    // With the hole deleted, regenerating the surface rebuilds the slab from what remains, the
    // full plate again.
    EXPECT_NEAR(Volume(slab), 4000.0 * 3000 * kThickness, 1e-2);
}

TEST_F(SlabsTest, FitToObjectsShowsTheSelectionAndUnknownCommandsAreRefused) {
    RVRect2D before;
    ASSERT_TRUE(sdk.GetLayerViewArea(sdk.GetActiveLayer(), before));
    SelectOnly({});
    // With nothing selected the command is known but not done, and the view area stays as it was.
    ASSERT_TRUE(commands.RunMenuCommandByName("Fit To Objects", 0));
    EXPECT_FALSE(engine.Commands().Log().back().done);
    RVRect2D area;
    ASSERT_TRUE(sdk.GetLayerViewArea(sdk.GetActiveLayer(), area));
    EXPECT_EQ(area, before) << "nothing selected, nothing fitted";

    SelectOnly({slab});
    ASSERT_TRUE(commands.RunMenuCommandByName("Fit To Objects", 0));
    EXPECT_TRUE(engine.Commands().Log().back().done);
    EXPECT_EQ(engine.Commands().Log().back().objects, std::vector<int32_t>{sdk.GetObjectInternalIndex(slab)});
    ASSERT_TRUE(sdk.GetLayerViewArea(sdk.GetActiveLayer(), area));
    // The slab's 4000 x 3000 with a tenth of 4000 around it.
    EXPECT_NEAR(area.left, -400, 1e-6);
    EXPECT_NEAR(area.right, 4400, 1e-6);
    EXPECT_NEAR(area.bottom, -400, 1e-6);
    EXPECT_NEAR(area.top, 3400, 1e-6);

    // An unknown name returns false and the log notes why.
    EXPECT_FALSE(commands.RunMenuCommandByName("Shred Drawing", 0));
    EXPECT_EQ(engine.Commands().Log().back().note, "no such command");
}

}  // namespace slabs_test
