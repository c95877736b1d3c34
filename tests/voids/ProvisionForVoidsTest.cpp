/*
 * Tests the command that makes voids where colliders such as ducts or placeholders cross hosts
 * such as walls or slabs. The fixture saves a host and a collider definition plus one mapping
 * between them, builds geometry through the SDK helpers, and runs the command's event sink as the
 * host would. The checks read the resulting voids' parameters, their placement and parents, the
 * document dump, undo history, alerts and progress dialogs. The last three tests need no drawing:
 * they check the report formatter, box overlap and the crossing index against a brute-force
 * pairwise test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <utility>
#include <vector>

#include "ComponentDrawingFixture.h"
#include "DocumentChecks.h"
#include "core/records/SharedParams.h"
#include "geometry/SolidBooleans.h"
#include "model/placeholders/RVMEPPlaceholderObj.h"
#include "model/voids/VoidParams.h"
#include "rvfc/RVCOMPtr.h"
#include "rvfc/RVParametricObj.h"
#include "sdk/SDKWalls.h"
#include "voids/BoundingCube.h"
#include "voids/CrossingShapes.h"
#include "voids/INRSK_VoidTypeDefinition.h"
#include "voids/RVVoidObj.h"
#include "voids/VoidCrossingIndex.h"
#include "voids/VoidStorage.h"
#include "voids/commands/CMenu_ProvisionForVoids.h"

using namespace Norvaskel;
using RVFC::RVObjects::RVParametricObj;

namespace provision_for_voids_tests {

// A drawing with walls and ducts, the definitions "Walls" (hosts) and
// "Ducts" (colliders, mechanical) in one mapping "Ducts in walls", and the
// command's event sink, whose mapping choice takes every mapping offered.
class ProvisionForVoidsTest : public ComponentDrawingFixture {
protected:
    // The mapping refers to both definitions by identifier, so both are saved first. The chooser
    // leaves the offered list unchanged and returns true, so each run uses every mapping.
    ProvisionForVoidsTest() {
        walls.name = "Walls";
        walls.objectType = RVObjectType::kWall;
        walls.objectName = "Wall";
        walls.discipline = kVoidArchitectural;
        ducts.name = "Ducts";
        ducts.objectType = RVObjectType::kParametric;
        ducts.objectName = "NK_DuctComponent";
        ducts.discipline = kVoidMechanical;
        SaveVoidDefinitions({walls, ducts});
        SaveVoidMappings({{"Ducts in walls", {walls.identifier}, {ducts.identifier}}});
        sink.SetMappingChooser([](std::vector<VoidMappingRecord>&) { return true; });
        engine.Alerts().Clear();  // the settings' set-up question
    }

    // A wall along x from x0 to x1 on y 0, 200 thick and 3000 high.
    RVHandle Wall(double x0, double x1) { return sdk.CreateWall({{x0, 0}, {x1, 0}, 200, 3000}); }
    // A duct 400 wide and 200 high along y through x at height z.
    RVHandle Duct(double x, double z) { return Run(Discipline::kDucting, {{x, -1000, z}, {x, 1000, z}}); }

    // The HostCall lives until this function returns, so regeneration requested during OnExecute
    // has finished before any check reads the drawing.
    void CreateVoids() {
        // As the host runs a menu command: what it asks to regenerate is
        // regenerated when the command ends.
        const StandIn::HostCall call(engine.Parametrics());
        // Each call is one complete run. CreatedCount and UpdatedCount describe only the latest
        // run: the second-run test expects zero after an earlier run created two.
        sink.OnExecute(2);
    }
    // Voids inserted into a wall are found here too, although the drawing-level count in the first
    // test does not grow.
    std::vector<RVHandle> Voids() { return RVFC::RVObjects::RVVoidObj::CollectVoidHandles(kVoidListTraversal); }
    // Objects of the kind only solid operations make that no void holds
    // (in its profiles or its drawing): what a run could leave behind.
    size_t LooseSolidBodies() {
        // Id 0 is not visited. An id whose slot holds nothing comes back null and is skipped.
        size_t count = 0;
        for (StandIn::ObjectId id = 1; id < doc().SlotCount(); ++id) {
            const StandIn::ObjectData* data = doc().Get(id);
            if (!data || data->type != RVObjectType::kSolidBody) continue;
            bool held = false;
            // Walks up the parent chain until an ancestor is parametric or the chain ends. A solid
            // body whose nearest parametric ancestor is a void's profile counts as held; one
            // sitting directly in a layer counts as loose.
            for (const StandIn::ObjectData* up = doc().Get(data->parent); up && !held; up = doc().Get(up->parent))
                held = up->type == RVObjectType::kParametric;
            if (!held) ++count;
        }
        return count;
    }
    size_t DrawingObjects() {
        size_t count = 0;
        // The count travels through the context pointer and is raised once for each object the
        // traversal reports.
        sdk.ForEachObjectInTraversal(
            RVTraversal::kAllDrawing, [](RVHandle, void* context) { ++*static_cast<size_t*>(context); }, &count);
        return count;
    }

    // Passed to SaveVoidDefinitions in the constructor and in tests that save further definitions
    // alongside them.
    VoidDefinitionRecord walls, ducts;
    CMenu_ProvisionForVoids_EventSink sink{engine.Callback()};
};

TEST_F(ProvisionForVoidsTest, ADuctCrossingAWallAtRightAnglesGivesOneVoidAtTheCentreInsertedIntoTheWall) {
    const RVHandle wall = Wall(0, 5000);
    const RVHandle duct = Duct(2000, 1500);
    // Counted before the run. An equal count afterwards means the void went into the wall and no
    // temporary object was left at drawing level.
    const size_t drawing = DrawingObjects();
    CreateVoids();
    EXPECT_EQ(sink.CreatedCount(), 1);
    EXPECT_EQ(sink.UpdatedCount(), 0);
    const std::vector<RVHandle> voids = Voids();
    ASSERT_EQ(voids.size(), 1u);
    const RVHandle made = voids.front();
    EXPECT_EQ(sdk.GetParentObject(made), wall) << "inserted into the wall";
    EXPECT_EQ(DrawingObjects(), drawing) << "no free-standing void, no temporary object";
    EXPECT_EQ(LooseSolidBodies(), 0u) << "no copy or intersection left";

    RVParametricObj object(made);
    // 400 by 200 is the section that Duct gives every duct.
    EXPECT_NEAR(object.Get(VoidParam::kNetWidth), 400, 1e-6);
    EXPECT_NEAR(object.Get(VoidParam::kNetHeight), 200, 1e-6);
    // Host and source are stored as the objects' internal indices, not as handles.
    EXPECT_EQ(object.Get(VoidParam::kHost), sdk.GetObjectInternalIndex(wall));
    EXPECT_EQ(object.Get(VoidParam::kSource), sdk.GetObjectInternalIndex(duct));
    // Discipline and shape are compared as the strings the void stores.
    EXPECT_EQ(object.Get(VoidParam::kDiscipline), "2");
    EXPECT_EQ(object.Get(SharedParam::kShape), "1");
    // Its box is centred on the crossing: x 2000, y 0 and the duct's axis.
    const BoundingCube crossing = BoundingCube::Of(made);
    EXPECT_NEAR((crossing.min.x + crossing.max.x) / 2, 2000, 1e-6);
    EXPECT_NEAR((crossing.min.y + crossing.max.y) / 2, 0, 1e-6);
    EXPECT_NEAR((crossing.min.z + crossing.max.z) / 2, 1500, 1e-6);
}

TEST_F(ProvisionForVoidsTest, ARoundDuctOf100GetsAnOpeningOf200By200WithTheClearancesOfTheStep) {
    const RVHandle wall = Wall(0, 5000);
    Run(Discipline::kDucting, {{2000, -1000, 1500}, {2000, 1000, 1500}}, "100", "100", ComponentType::kSegment, 0);
    // The wall's volume before the run, so the opening can be measured as the volume it removes.
    const double whole = engine.Solids().Of(doc(), engine.Resolve(wall)).Volume();
    CreateVoids();
    const std::vector<RVHandle> voids = Voids();
    ASSERT_EQ(voids.size(), 1u);
    const RVParametricObj made(voids.front());
    // Stored as the crossing is, without the noise of measuring it.
    EXPECT_EQ(made.Get(VoidParam::kNetWidth), 100);
    EXPECT_EQ(made.Get(VoidParam::kNetHeight), 100);
    // The gross size is 100 larger than the net in each direction, so a 100 crossing gets a 200
    // opening.
    EXPECT_EQ(made.Get(VoidParam::kGrossWidth), 200);
    EXPECT_EQ(made.Get(VoidParam::kGrossHeight), 200);
    // Pending, the void draws its opening, and the wall's opening is that
    // gross size through the wall's 200.
    double drawn = 0;
    // Sums the void's member solids and skips groups. 200 × 200 × 200 = 8,000,000 is the gross
    // opening through the wall's 200 thickness, checked to within 1.
    for (RVHandle m = sdk.GetFirstMemberObject(voids.front()); m; m = sdk.GetNextObject(m))
        if (sdk.GetObjectTypeCode(m) != RVObjectType::kGroup) drawn += Solid(m).Volume();
    EXPECT_NEAR(drawn, 200.0 * 200 * 200, 1);
    EXPECT_NEAR(engine.Solids().Of(doc(), engine.Resolve(wall)).Volume(), whole - 200.0 * 200 * 200, 1);
}

// Placeholders are crossed with walls from their centre lines, or by the
// kernel where a run ends inside the wall: either way a void has the size
// and the place of the kernel's intersection of the provider's body with the
// wall.
TEST_F(ProvisionForVoidsTest, APlaceholderThroughAWallGetsTheVoidOfTheKernelsCrossingHoweverItRuns) {
    // This definition sets no discipline. The second mapping saved below pairs it with walls.
    VoidDefinitionRecord placeholders;
    placeholders.name = "Duct placeholders";
    placeholders.objectType = RVObjectType::kParametric;
    placeholders.objectName = "NK_DuctPlaceholder";
    SaveVoidDefinitions({walls, ducts, placeholders});
    SaveVoidMappings({{"Placeholders in walls", {walls.identifier}, {placeholders.identifier}}});
    const RVHandle wall = Wall(0, 8000);
    struct Case {
        const char* name;
        std::vector<RVPoint3D> path;
        const char* shape;
    };
    const std::vector<Case> cases{
        {"round at right angles", {{1000, -1000, 1500}, {1000, 1000, 1500}}, "0"},
        {"rectangular at a slant in plan", {{2500, -800, 1200}, {3700, 900, 1200}}, "1"},
        {"oval rising at a slant", {{4500, -900, 800}, {5500, 1000, 1900}}, "2"},
        {"round ending inside the wall", {{7000, -1000, 1500}, {7000, 50, 1500}}, "0"},
    };
    // The placeholder provider is looked up by its type id. Without it no expected box can be
    // built, so the test stops.
    const RVFC::RVCOMPtr<RerureVidez::Extension::INRSK_VoidTypeDefinition> provider(kPlaceholderVoidTypeID);
    ASSERT_TRUE(provider);
    // The wall's solid is taken once, before any void cuts it, so every expected crossing is
    // measured against the uncut wall.
    const StandIn::Geometry::Solid whole = engine.Solids().Of(doc(), engine.Resolve(wall));
    std::vector<std::pair<int32_t, StandIn::Geometry::Box3D>> expected;
    for (const Case& c : cases) {
        const RVHandle placeholder =
            CreateMEPPlaceholderOnPath(sdk.CreatePolygon3D({c.path, false}), Discipline::kDucting);
        RVParametricObj object(placeholder);
        EXPECT_TRUE(object.Set(SharedParam::kShape, c.shape));
        EXPECT_TRUE(object.Set(SharedParam::kMaterial, "Steel"));
        EXPECT_TRUE(object.Set(SharedParam::kWidthText, "400"));
        EXPECT_TRUE(object.Set(SharedParam::kHeightText, "200"));
        int32_t status = 1;
        // The provider's body is intersected with the wall. Its exact bounds, keyed by the
        // placeholder's internal index, are what the run must reproduce. The body is then deleted
        // so the run sees only the placeholder.
        const RVHandle body = provider->CreateVoidBody(placeholder, status);
        ASSERT_NE(body, nullptr) << c.name;
        bool failed = false;
        const StandIn::Geometry::Solid common =
            StandIn::Geometry::Common(engine.Solids().Of(doc(), engine.Resolve(body)), whole, failed);
        ASSERT_FALSE(common.Empty()) << c.name;
        expected.emplace_back(sdk.GetObjectInternalIndex(placeholder), common.ExactBounds());
        sdk.DeleteObject(body, 0);
    }
    // Pending regeneration of the new placeholders is finished before the run reads their
    // geometry.
    engine.Parametrics().Drain();
    CreateVoids();
    EXPECT_EQ(sink.CreatedCount(), static_cast<int64_t>(cases.size()));
    EXPECT_EQ(LooseSolidBodies(), 0u);
    const std::vector<RVHandle> made = Voids();
    for (size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].name);
        const auto& [source, box] = expected[i];
        // The init-capture copies the structured binding `source` into the lambda.
        const auto found = std::find_if(made.begin(), made.end(), [&, source = source](RVHandle v) {
            return RVParametricObj(v).Get(VoidParam::kSource) == source;
        });
        ASSERT_NE(found, made.end());
        RVParametricObj object(*found);
        // Net width is checked against the kernel box's x extent and net height against its z
        // extent. The y extent, through the wall's thickness, is not compared.
        EXPECT_NEAR(object.Get(VoidParam::kNetWidth), box.max.x - box.min.x, 1e-4);
        EXPECT_NEAR(object.Get(VoidParam::kNetHeight), box.max.z - box.min.z, 1e-4);
        const BoundingCube drawn = BoundingCube::Of(*found);
        EXPECT_NEAR((drawn.min.x + drawn.max.x) / 2, (box.min.x + box.max.x) / 2, 1e-6);
        EXPECT_NEAR((drawn.min.z + drawn.max.z) / 2, (box.min.z + box.max.z) / 2, 1e-6);
    }
}

TEST_F(ProvisionForVoidsTest, ASecondRunOverAnUnchangedDrawingChangesNothingAndARunIsOneUndoStep) {
    Wall(0, 5000);
    Duct(1000, 1500);
    Duct(3000, 1000);
    // The dump leaves out counters, so the state after two undos can equal the state before the
    // first run.
    const std::string before = DumpApartFromCounters(doc());
    CreateVoids();
    EXPECT_EQ(sink.CreatedCount(), 2);
    EXPECT_EQ(Voids().size(), 2u);

    // A full dump after the first run. The second run must leave it identical and must create and
    // update nothing.
    const std::string once = doc().Dump();
    CreateVoids();
    EXPECT_EQ(sink.CreatedCount(), 0);
    EXPECT_EQ(sink.UpdatedCount(), 0);
    EXPECT_EQ(DocumentDifference(once, doc().Dump()), "");

    // Undoing the two steps gives back the drawing without voids.
    engine.Undo().UndoLast();
    engine.Undo().UndoLast();
    EXPECT_EQ(DocumentDifference(before, DumpApartFromCounters(doc())), "");
}

TEST_F(ProvisionForVoidsTest, AMovedDuctUpdatesItsVoidWithANewSizeAndAComment) {
    Wall(0, 5000);
    const RVHandle duct = Duct(2000, 1500);
    CreateVoids();
    ASSERT_EQ(Voids().size(), 1u);
    // The duct turned to run along the wall's thickness at a slant no more:
    // made narrower, its crossing is smaller.
    EXPECT_TRUE(RVParametricObj(duct).Set(SharedParam::kWidthText, "200"));
    // The duct is regenerated and pending work drained, so the run measures the new 200 width.
    sdk.RegenerateObject(duct);
    engine.Parametrics().Drain();
    CreateVoids();
    EXPECT_EQ(sink.CreatedCount(), 0);
    // The existing void is matched to its duct and updated, not replaced by a new one.
    EXPECT_EQ(sink.UpdatedCount(), 1);
    const std::vector<RVHandle> voids = Voids();
    ASSERT_EQ(voids.size(), 1u);
    EXPECT_NEAR(RVParametricObj(voids.front()).Get(VoidParam::kNetWidth), 200, 1e-6);
    const std::vector<VoidCommentRecord> comments = LoadVoidComments(voids.front());
    ASSERT_FALSE(comments.empty());
    // LoadVoidComments returns the latest comment last, and it is the update message.
    EXPECT_EQ(comments.back().text, TXString::LoadLocalized("ProvisionForVoids", "Message_UpdatedDimensions"));
    EXPECT_EQ(LooseSolidBodies(), 0u);
}

TEST_F(ProvisionForVoidsTest, ACrossingThatFillsTheHostsWholeWidthAndDepthMakesNoVoidAndLeavesNothing) {
    // The wall is exactly the duct's width long: the crossing is the wall's
    // whole extent in plan.
    Wall(1800, 2200);
    Duct(2000, 1500);
    CreateVoids();
    EXPECT_EQ(sink.CreatedCount(), 0);
    EXPECT_TRUE(Voids().empty());
    EXPECT_EQ(LooseSolidBodies(), 0u);
    // A run that creates no void raises no alert.
    EXPECT_TRUE(engine.Alerts().Entries().empty()) << "no report without voids";
}

TEST_F(ProvisionForVoidsTest, AHostThatIsNoWallKeepsItsVoidFreeStandingAtTheCrossingsCentre) {
    VoidDefinitionRecord slabs;
    slabs.name = "Slabs";
    slabs.objectType = RVObjectType::kExtrusion;
    slabs.discipline = kVoidStructural;
    SaveVoidDefinitions({walls, ducts, slabs});
    SaveVoidMappings({{"Ducts in slabs", {slabs.identifier}, {ducts.identifier}}});
    const RVHandle profile = sdk.CreateRectangle({2000, 0, -2000, 4000});
    const RVHandle slab = sdk.CreateExtrusion(profile, 1000, 1300);
    sdk.DeleteObject(profile, 0);
    // A riser through the slab.
    Run(Discipline::kDucting, {{2000, 0, 0}, {2000, 0, 2500}});
    CreateVoids();
    const std::vector<RVHandle> voids = Voids();
    ASSERT_EQ(voids.size(), 1u);
    // The void shares the slab's parent rather than being placed inside the slab, since a slab is
    // not a wall.
    EXPECT_EQ(sdk.GetParentObject(voids.front()), sdk.GetParentObject(slab));
    RVTransformMatrix placement;
    ASSERT_TRUE(sdk.GetObjectMatrix(voids.front(), placement));
    EXPECT_NEAR(placement.offset.x, 2000, 1e-6);
    EXPECT_NEAR(placement.offset.y, 0, 1e-6);
    // 1150 is midway through the slab's extrusion from 1000 to 1300.
    EXPECT_NEAR(placement.offset.z, 1150, 1e-6);
    // The stored value is "2", as with ducts in walls, even though this host's definition is
    // structural.
    EXPECT_EQ(RVParametricObj(voids.front()).Get(VoidParam::kDiscipline), "2");
}

TEST_F(ProvisionForVoidsTest, AVoidTheWallDoesNotTakeStaysFreeStanding) {
    const RVHandle wall = Wall(0, 5000);
    VoidProperties properties;
    properties.shape = 1;
    properties.netWidth = 100;
    properties.netHeight = 100;
    // A 100 cube centred on the origin, made without a path.
    const RVHandle profile = sdk.CreateRectangle({50, -50, -50, 50});
    const RVHandle solid = sdk.CreateExtrusion(profile, -50, 50);
    sdk.DeleteObject(profile, 0);
    const RVHandle made = RVFC::RVObjects::RVVoidObj::CreateVoid(nullptr, solid, properties, VoidSettingsRecord());
    ASSERT_NE(made, nullptr);
    // x 9000 lies past the wall, which runs from 0 to 5000. The insert is refused, the void stays
    // a parametric object and the wall gains no member.
    EXPECT_FALSE(sink.InsertVoidInWall(9000, 1000, wall, made, 0)) << "past the wall's end";
    EXPECT_EQ(sdk.GetObjectTypeCode(made), RVObjectType::kParametric);
    EXPECT_EQ(sdk.GetFirstMemberObject(wall), nullptr);
    EXPECT_TRUE(sink.InsertVoidInWall(2500, 1000, wall, made, 0));
    // After insertion the old handle no longer reads as a parametric object. Voids still finds
    // exactly one void.
    EXPECT_EQ(sdk.GetObjectTypeCode(made), RVObjectType::kNone) << "the wall holds it now";
    EXPECT_EQ(Voids().size(), 1u);
}

TEST_F(ProvisionForVoidsTest, NoMappingOrNoChoiceChangesNothingAndARunReportsWhatItDid) {
    Wall(0, 5000);
    Duct(2000, 1500);
    // The history length before the runs. Neither an emptied choice nor a refused choice may add a
    // step.
    const size_t steps = engine.Undo().History().size();
    // This chooser accepts but leaves no mappings. The next one refuses.
    sink.SetMappingChooser([](std::vector<VoidMappingRecord>& mappings) {
        mappings.clear();
        return true;
    });
    CreateVoids();
    sink.SetMappingChooser([](std::vector<VoidMappingRecord>&) { return false; });
    CreateVoids();
    EXPECT_TRUE(Voids().empty());
    EXPECT_EQ(engine.Undo().History().size(), steps);
    EXPECT_TRUE(engine.ProgressDialogs().Dialogs().empty());

    // With no mapping saved at all, the run alerts once with the no-mappings message.
    SaveVoidMappings({});
    CreateVoids();
    ASSERT_EQ(engine.Alerts().Entries().size(), 1u);
    EXPECT_EQ(engine.Alerts().Entries()[0].message, TXString::LoadLocalized("ProvisionForVoids", "Message_NoMappings"));
    // Cleared so the next run's alert is counted on its own.
    engine.Alerts().Clear();

    SaveVoidMappings({{"Ducts in walls", {walls.identifier}, {ducts.identifier}}});
    sink.SetMappingChooser([](std::vector<VoidMappingRecord>&) { return true; });
    CreateVoids();
    ASSERT_EQ(engine.Alerts().Entries().size(), 1u);
    // The report goes into the alert's advice, with 1 created and 0 updated.
    EXPECT_EQ(engine.Alerts().Entries()[0].advice,
              FormatCreationReport(TXString::LoadLocalized("ProvisionForVoids", "Message_CreationReport"), 1, 0));
    const auto& dialogs = engine.ProgressDialogs().Dialogs();
    ASSERT_EQ(dialogs.size(), 1u);
    // With one mapping the dialog has one step, shows that mapping's name above and " 1/1" below,
    // and is closed by the end of the run.
    EXPECT_EQ(dialogs[0].steps, 1);
    EXPECT_EQ(dialogs[0].topTexts.back(), "Mapping: Ducts in walls");
    EXPECT_EQ(dialogs[0].bottomTexts.back(), " 1/1");
    EXPECT_TRUE(dialogs[0].closed);
}

TEST_F(ProvisionForVoidsTest, WithoutAProgressDialogTheRunEndsEmpty) {
    Wall(0, 5000);
    Duct(2000, 1500);
    // When no progress dialog can be offered, the run ends without changing the document.
    engine.ProgressDialogs().SetOffered(false);
    const std::string before = doc().Dump();
    CreateVoids();
    EXPECT_TRUE(Voids().empty());
    EXPECT_EQ(doc().Dump(), before);
}

TEST(ProvisionForVoidsRules, TheCreationReportFillsInOnlyItsTwoCounts) {
    struct Case {
        const char* format;
        const char* text;
    };
    // Only the first two integer conversions, %d, %ld or %lld, are filled with 3 and 4. "%%"
    // becomes "%". Later conversions such as "%d %s" are left as written, and a lone "%" stays as
    // it is.
    for (const Case& c :
         {Case{"%d created, %d updated", "3 created, 4 updated"}, Case{"%lld/%ld", "3/4"}, Case{"100%% %d", "100% 3"},
          Case{"%d %d %d %s", "3 4 %d %s"}, Case{"no counts", "no counts"}, Case{"%", "%"}})
        EXPECT_EQ(FormatCreationReport(c.format, 3, 4), c.text) << c.format;
}

TEST(ProvisionForVoidsRules, BoxesOverlapWhenTheyShareAnyPointWithinTheHostsTolerance) {
    const BoundingCube unit{{0, 0, 0}, {1, 1, 1}};
    struct Case {
        BoundingCube other;
        bool overlaps;
    };
    // Boxes that share a face overlap. A gap of 1e-14 still counts as touching, while a gap of
    // 1e-9 does not. A box whose min lies above its max overlaps nothing.
    for (const Case& c :
         {Case{{{0.5, 0.5, 0.5}, {2, 2, 2}}, true}, Case{{{1, 0, 0}, {2, 1, 1}}, true},  // a face in common
          Case{{{1 + 1e-14, 0, 0}, {2, 1, 1}}, true},                                    // within the tolerance
          Case{{{1 + 1e-9, 0, 0}, {2, 1, 1}}, false},                                    // apart
          Case{{{0, 0, 2}, {1, 1, 3}}, false},                                           // above
          Case{{{1, 1, 1}, {0, 0, 0}}, false}}) {                                        // empty
        // Both argument orders are checked, so Overlaps must be symmetric.
        EXPECT_EQ(unit.Overlaps(c.other), c.overlaps);
        EXPECT_EQ(c.other.Overlaps(unit), c.overlaps);
    }
    // A default cube has zero width and its min corner at the origin.
    EXPECT_DOUBLE_EQ(BoundingCube{}.Width(), 0);
    EXPECT_EQ(BoundingCube{}.MinCorner(), (RVPoint3D{0, 0, 0}));
}

TEST(ProvisionForVoidsRules, TheCrossingIndexFindsWhatTestingEveryPairFinds) {
    // The fixed seed makes every run draw the same boxes.
    std::mt19937 random(7);
    std::uniform_real_distribution<double> place(0, 10000), size(10, 800);
    // Plan sizes are multiplied by `scale`, while heights stay 10 to 800 on a z start of 0 to
    // 2500.
    const auto box = [&](double scale) {
        const double x = place(random), y = place(random), z = place(random) / 4;
        return BoundingCube{{x, y, z}, {x + size(random) * scale, y + size(random) * scale, z + size(random)}};
    };
    std::vector<BoundingCube> colliders;
    for (int i = 0; i < 400; ++i) colliders.push_back(box(1));
    colliders.push_back(BoundingCube{{0, 5000, 0}, {1e7, 5100, 3000}});  // far longer than the others
    colliders.push_back(BoundingCube{});                                 // draws nothing
    const VoidCrossingIndex index(colliders);
    for (int h = 0; h < 200; ++h) {
        // Host 0 encloses everything, so it must find every collider that overlaps anything. Hosts
        // whose index is a multiple of 3 are ten times larger in plan.
        const BoundingCube host = h == 0 ? BoundingCube{{-1e8, -1e8, -1e8}, {1e8, 1e8, 1e8}} : box(h % 3 ? 1 : 10);
        std::vector<size_t> expected;
        for (size_t i = 0; i < colliders.size(); ++i)
            if (host.Overlaps(colliders[i])) expected.push_back(i);
        // The index must return the same indices as the pairwise loop, in the same ascending
        // order.
        EXPECT_EQ(index.Overlapping(host), expected) << h;
    }
}

}  // namespace provision_for_voids_tests
