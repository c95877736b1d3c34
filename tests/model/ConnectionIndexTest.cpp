/*
 * Checks that the connection index kept for each discipline stays equal to one built afresh from
 * the drawing through edits, undos and redos, and that neighbour searches through the index find
 * what a walk over all components finds. Components are made on 3D polygon paths within host
 * calls. After each step the test compares listings, ranks, points and runs. A second test counts
 * builds to show that dragging a component updates the kept index without building it again.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "ModuleFixture.h"
#include "model/components/ComponentFactory.h"
#include "model/components/ConnectionIndex.h"
#include "model/components/RVMEPComponentObj.h"
#include "settings/DocumentSettingsCheck.h"

using namespace Norvaskel;

namespace {

class ConnectionIndexTest : public ModuleFixture {
protected:
    // Settings are verified first so that the formats have their fields before any component is
    // created.
    ConnectionIndexTest() { VerifyDocumentSettings(); }

    RVHandle Duct(const RVPoint3D& a, const RVPoint3D& b, ComponentType type = ComponentType::kSegmentGroup,
                  Discipline discipline = Discipline::kDucting) {
        MEPComponentProperties properties;
        properties.ComponentType = type;
        properties.Width = "400";
        properties.Height = "200";
        // The host-call scope lasts until the return, so the creation runs within it.
        StandIn::HostCall call(engine.Parametrics());
        // A two-point open polygon becomes the path of a 400 x 200 component, a segment group
        // unless another type or discipline is given.
        return CreateMEPComponentOnPath(engine.SDK().CreatePolygon3D({{a, b}, false}), discipline, properties, 0, {});
    }

    RVHandle Elbow(const RVPoint3D& a, const RVPoint3D& corner, const RVPoint3D& b) {
        MEPComponentProperties properties;
        properties.ComponentType = ComponentType::kElbow;
        properties.Width = "400";
        properties.Height = "200";
        StandIn::HostCall call(engine.Parametrics());
        return CreateMEPComponentOnPath(engine.SDK().CreatePolygon3D({{a, corner, b}, false}), Discipline::kDucting,
                                        properties, 0, {});
    }

    // The kept index of the discipline against one made afresh from the
    // whole drawing: the same components in the drawing's order, with the
    // same points and runs.
    static ::testing::AssertionResult AgreesWithAFreshIndex(Discipline discipline) {
        const ConnectionIndex& kept = ConnectionIndexOf(discipline);
        ConnectionIndex fresh(discipline);
        fresh.Build();
        // Listings are compared entry by entry, so the kept index must hold the same components in
        // the same order as the fresh one.
        const auto a = kept.Listing();
        const auto b = fresh.Listing();
        std::vector<RVHandle> drawn;
        CollectMEPComponentHandles(drawn, discipline);
        if (a.size() != b.size() || a.size() != drawn.size())
            return ::testing::AssertionFailure()
                   << "kept " << a.size() << ", fresh " << b.size() << ", drawn " << drawn.size();
        for (size_t i = 0; i < a.size(); ++i) {
            // The drawing's own order from CollectMEPComponentHandles is the reference, so a set
            // listed in another order fails.
            if (a[i]->component != b[i]->component || a[i]->component != drawn[i])
                return ::testing::AssertionFailure() << "another component at " << i;
            if (a[i]->points != b[i]->points || a[i]->run != b[i]->run)
                return ::testing::AssertionFailure() << "other points at " << i;
            // Each component's rank in the kept index must also equal its position i in the
            // listing.
            if (auto rank = kept.RankOf(a[i]->component); !rank || *rank != i)
                return ::testing::AssertionFailure() << "another place for " << i;
        }
        return ::testing::AssertionSuccess();
    }

    // Every component's connections found through the index, as the walk
    // over every component finds them.
    static ::testing::AssertionResult SearchesAgreeWithTheWalk() {
        std::vector<RVHandle> all;
        CollectMEPComponentHandles(all, Discipline::kDucting);
        for (RVHandle component : all) {
            Discipline discipline = Discipline::kNone;
            ComponentType type = ComponentType::kUnknown;
            const auto wrapper = CreateMEPComponentObj(component, discipline, type);
            if (!wrapper) continue;
            // An empty list makes the search use the index, while the full list makes it walk
            // every component; both must give the same connections in the same order.
            const auto indexed = wrapper->FindConnectedNeighbours({});
            const auto walked = wrapper->FindConnectedNeighbours(all);
            if (indexed.size() != walked.size()) return ::testing::AssertionFailure() << "another count of connections";
            for (size_t i = 0; i < indexed.size(); ++i)
                if (indexed[i].Other != walked[i].Other || indexed[i].OwnPointIndex != walked[i].OwnPointIndex ||
                    indexed[i].OnRun != walked[i].OnRun)
                    return ::testing::AssertionFailure() << "another connection";
        }
        return ::testing::AssertionSuccess();
    }
};

TEST_F(ConnectionIndexTest, AKeptIndexAnswersAsAFreshOneAfterEveryEditAndItsUndo) {
    std::vector<RVHandle> run;
    run.reserve(6);
    // Six groups, each 1000 long, run end to end along x from 0 to 6000; the elbow turns at
    // (7000,0,0) up to (7000,1000,0), the plain segment goes on to y 3000, and a pipe lies apart
    // at y 5000 in another discipline.
    for (int i = 0; i < 6; ++i) run.push_back(Duct({1000.0 * i, 0, 0}, {1000.0 * (i + 1), 0, 0}));
    const RVHandle elbow = Elbow({6000, 0, 0}, {7000, 0, 0}, {7000, 1000, 0});
    const RVHandle plain = Duct({7000, 1000, 0}, {7000, 3000, 0}, ComponentType::kSegment);
    const RVHandle pipe = Duct({0, 5000, 0}, {3000, 5000, 0}, ComponentType::kSegment, Discipline::kPiping);
    HostSDK& sdk = engine.SDK();
    StandIn::ObjectId layer = 0;
    const std::vector<std::pair<std::string, std::function<void()>>> steps{
        {"drag a group along the run",
         [&] {
             engine.Parametrics().Drag(engine.Resolve(run[2]), {300, 0, 0}, 3);
         }},
        {"drag the elbow off the run",
         [&] {
             engine.Parametrics().Drag(engine.Resolve(elbow), {0, 500, 0}, 2);
         }},
        {"undo the drag", [&] { engine.Undo().UndoLast(); }},
        {"delete a group", [&] { engine.Gestures().Delete(engine.Resolve(run[4])); }},
        {"undo the delete", [&] { engine.Undo().UndoLast(); }},
        {"copy a group",
         [&] {
             engine.Gestures().Copy(engine.Resolve(run[1]), {0, 2000, 0});
         }},
        {"draw a new group",
         [&] {
             Duct({0, -1000, 0}, {2000, -1000, 0});
         }},
        {"make a layer and move a group onto it",
         [&] {
             // The layer is captured by reference so that the next step raises the same layer.
             layer = doc().Create(RVObjectType::kLayer, doc().Root(), "Upper");
             sdk.AddObjectToContainer(run[3], handle(layer));
         }},
        {"raise the new layer", [&] { sdk.SetLayerElevation(handle(layer), 3000); }},
        {"send a group to the front of its layer",
         [&] { doc().Move(engine.Resolve(run[5]), doc().Get(engine.Resolve(run[5]))->parent, 0); }},
        {"drag the plain segment onto the run's end",
         [&] {
             engine.Parametrics().Drag(engine.Resolve(plain), {0, -1000, 0}, 1);
         }},
        {"undo every step",
         [&] {
             // UndoLast returns false once nothing is left to undo, which ends the loop.
             while (engine.Undo().UndoLast()) {
             }
         }},
        {"redo a step", [&] { engine.Undo().RedoLast(); }},
        {"move the pipe",
         [&] {
             engine.Parametrics().Drag(engine.Resolve(pipe), {100, 0, 0}, 1);
         }},
    };
    // The first check, before any step, confirms that the index agrees after creation alone.
    ASSERT_TRUE(AgreesWithAFreshIndex(Discipline::kDucting));
    for (const auto& [name, step] : steps) {
        SCOPED_TRACE(name);
        step();
        // kNone is checked beside both disciplines, so its index must follow edits to either of
        // them.
        for (Discipline discipline : {Discipline::kNone, Discipline::kDucting, Discipline::kPiping})
            EXPECT_TRUE(AgreesWithAFreshIndex(discipline)) << ToCode(discipline);
        EXPECT_TRUE(SearchesAgreeWithTheWalk());
    }
}

// The recalculations write the components' records, never their format: a
// change to a format, a resource, makes the index again.
TEST_F(ConnectionIndexTest, DraggingAComponentReadsOnlyWhatChanged) {
    std::vector<RVHandle> run;
    run.reserve(20);
    for (int i = 0; i < 20; ++i) run.push_back(Duct({1000.0 * i, 0, 0}, {1000.0 * (i + 1), 0, 0}));
    // Builds counts how often the index was made; reading it after creation keeps the creations
    // out of the count.
    const size_t builds = ConnectionIndexOf(Discipline::kDucting).Builds();
    // Dragging the middle group of twenty must update the index in place, leaving the build count
    // unchanged.
    engine.Parametrics().Drag(engine.Resolve(run[10]), {500, 0, 0}, 10);
    EXPECT_EQ(ConnectionIndexOf(Discipline::kDucting).Builds(), builds) << "the index was made again";
    EXPECT_TRUE(AgreesWithAFreshIndex(Discipline::kDucting));
}

}  // namespace
