// What the host's rebuilds record with the open undo step: each object once
// however often it is asked for, one copy of each object as it changes
// however many records wait for it, nothing for an object the host does not
// rebuild; and undoing or cancelling the step still gives back exactly what
// was before it. The undo calls the module makes are kept only for a test
// that asks for them.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "DocumentChecks.h"
#include "ModuleFixture.h"
#include "core/host/UndoScope.h"
#include "core/records/ComponentCodes.h"
#include "model/components/ComponentFactory.h"
#include "model/placeholders/RVMEPPlaceholderObj.h"
#include "rvfc/SDKLayer.h"
#include "sdk/SDKUndo.h"

namespace rebuild_record_tests {

using Kind = StandIn::UndoManager::RecordKind;
using Norvaskel::UndoScope;

class RebuildRecordTest : public ModuleFixture {
protected:
    RVHandle Placeholder(double y = 0) {
        const StandIn::HostCall call(engine.Parametrics());
        const RVHandle path = engine.SDK().CreatePolygon3D({{{0, y, 0}, {1000, y, 0}}, false});
        return Norvaskel::CreateMEPPlaceholderOnPath(path, Norvaskel::Discipline::kDucting);
    }

    // The snapshot of the object itself in each record of that kind of the
    // newest kept step.
    std::vector<const StandIn::UndoManager::Snapshot*> RecordsOf(Kind kind, RVHandle object) {
        std::vector<const StandIn::UndoManager::Snapshot*> found;
        if (engine.Undo().History().empty()) return found;
        for (const auto& record : engine.Undo().History().back().records)
            if (record.kind == kind && record.id == engine.Resolve(object)) found.push_back(&record.objects.front());
        return found;
    }
};

TEST_F(RebuildRecordTest, AnObjectAskedForTwiceAndRebuiltInOneStepIsRecordedOnce) {
    const RVHandle run = Placeholder();
    const std::string before = DumpApartFromCounters(doc());
    {
        // The command's step closes before the host call ends: the rebuild
        // runs in it again.
        const StandIn::HostCall call(engine.Parametrics());
        UndoScope step = UndoScope::Begin(RVUndoEvent::kCommand, "Reset");
        step.SetCommit(true);
        ASSERT_TRUE(gSDK->ResetObject(run));
        ASSERT_TRUE(gSDK->ResetObject(run));
    }
    EXPECT_EQ(RecordsOf(Kind::BeforeRebuild, run).size(), 1u);
    ASSERT_TRUE(engine.Undo().UndoLast());
    EXPECT_EQ(DocumentDifference(before, DumpApartFromCounters(doc())), "");
}

TEST_F(RebuildRecordTest, RecordsWaitingForTheSameChangeShareOneCopy) {
    const RVHandle run = Placeholder();
    {
        UndoScope step = UndoScope::Begin(RVUndoEvent::kCommand, "Reset");
        step.SetCommit(true);
        const StandIn::HostCall call(engine.Parametrics());
        ASSERT_TRUE(step.RecordBeforeModify(run));
        ASSERT_TRUE(gSDK->ResetObject(run));
    }
    const auto modified = RecordsOf(Kind::BeforeModify, run);
    const auto rebuilt = RecordsOf(Kind::BeforeRebuild, run);
    ASSERT_EQ(modified.size(), 1u);
    ASSERT_EQ(rebuilt.size(), 1u);
    ASSERT_NE(modified[0]->data, nullptr) << "the rebuild changed the object";
    EXPECT_EQ(rebuilt[0]->data, modified[0]->data);
}

TEST_F(RebuildRecordTest, AskingToRegenerateAnObjectTheHostDoesNotRebuildRecordsNothing) {
    const RVHandle group = gSDK->CreateEmptyGroup();
    const StandIn::HostCall call(engine.Parametrics());
    UndoScope step = UndoScope::Begin(RVUndoEvent::kCommand, "Regenerate");
    ASSERT_TRUE(gSDK->RegenerateObject(group));
    ASSERT_NE(engine.Undo().OpenEvent(), nullptr);
    EXPECT_TRUE(engine.Undo().OpenEvent()->records.empty());
    EXPECT_EQ(engine.Journal().Regenerations().back(), engine.Resolve(group)) << "the journal still notes the ask";
}

// Every duct component regenerated in one step, as a change of the ducting
// settings does: kept and undone, or cancelled, the document is as it was.
TEST_F(RebuildRecordTest, ARegenerationOfEveryComponentIsTakenBackExactly) {
    for (const bool kept : {true, false}) {
        SCOPED_TRACE(kept ? "undone" : "cancelled");
        engine.NewDocument();
        Norvaskel::MEPComponentProperties properties;
        properties.Width = "200";
        properties.Height = "200";
        {
            const StandIn::HostCall call(engine.Parametrics());
            for (const double y : {0.0, 1000.0}) {
                const RVHandle path = gSDK->CreatePolygon3D({{{0, y, 0}, {2000, y, 0}}, false});
                ASSERT_NE(Norvaskel::CreateMEPComponentOnPath(path, Norvaskel::Discipline::kDucting, properties, 0, {}),
                          nullptr);
            }
        }
        const std::string before = DumpApartFromCounters(doc());
        {
            const StandIn::HostCall call(engine.Parametrics());
            UndoScope step = UndoScope::Begin(RVUndoEvent::kCommand, "Regenerate");
            step.SetCommit(kept);
            Norvaskel::ResetAllMEPComponents(Norvaskel::Discipline::kDucting);
            engine.Parametrics().Drain();
        }
        if (kept) {
            ASSERT_TRUE(engine.Undo().UndoLast());
        }
        EXPECT_EQ(DocumentDifference(before, DumpApartFromCounters(doc())), "");
    }
}

TEST_F(RebuildRecordTest, UndoCallsAreKeptOnlyOnceATestAsksForThem) {
    const RVHandle layer = gSDK->GetActiveLayer();
    const auto record = [&] {
        UndoScope step = UndoScope::Begin(RVUndoEvent::kCommand, "Rename");
        step.SetCommit(true);
        ASSERT_TRUE(step.RecordBeforeModify(layer));
    };
    record();
    EXPECT_TRUE(engine.Journal().UndoCalls().empty());
    engine.Journal().KeepUndoCalls();
    record();
    EXPECT_EQ(engine.Journal().UndoCalls(),
              (std::vector<std::string>{"CloseUndoEvent", "BeginUndoEvent 21", "NameUndoEvent Rename",
                                        "UndoRecordBeforeModify", "EndUndoEvent"}));
}

}  // namespace rebuild_record_tests
