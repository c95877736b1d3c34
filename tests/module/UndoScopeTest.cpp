/*
 * Drives UndoScope against the test engine's journal, which keeps the name of each undo call the
 * host receives, and against its undo history and document dump. A scope made without Begin only
 * forwards the Record calls. A scope made by Begin closes any open event, begins and names a new
 * one, and ends it at most once, either on End or on destruction. The commit flag as it stands at
 * destruction chooses between ending and cancelling. A cancelled step must restore the dump
 * exactly, while a kept step stays undoable.
 */
#include "ModuleFixture.h"
#include "core/host/UndoScope.h"
#include "rvfc/SDKLayer.h"

using Norvaskel::UndoScope;
using Calls = std::vector<std::string>;

// The constructor turns on keeping of undo calls, so calls() returns every undo call made while
// the fixture lives, in the order the host saw them.
class UndoScopeTest : public ModuleFixture {
protected:
    UndoScopeTest() { engine.Journal().KeepUndoCalls(); }
    Calls& calls() { return engine.Journal().UndoCalls(); }
};

// The scope is never begun, so no Begin, Close or End call may appear; only the two Record calls
// reach the host.
TEST_F(UndoScopeTest, RecordingOnlyScopeCallsTheHostOnlyToRecord) {
    const RVHandle layer = gSDK->GetActiveLayer();
    {
        UndoScope scope;
        scope.RecordBeforeModify(layer);
        scope.RecordSelectionState(layer);
        // End returns 0 because this scope began no step.
        EXPECT_EQ(scope.End(), 0);
    }
    EXPECT_EQ(calls(), (Calls{"UndoRecordBeforeModify", "UndoRecordSelectionState"}));
}

TEST_F(UndoScopeTest, ActiveScopeBeginsNamesAndEndsOnce) {
    const RVHandle layer = gSDK->GetActiveLayer();
    {
        // Begin sends CloseUndoEvent first, then BeginUndoEvent with the type's code (kCommand
        // arrives as 21), then the name.
        UndoScope scope = UndoScope::Begin(RVUndoEvent::kCommand, "Create System");
        EXPECT_TRUE(scope.RecordBeforeModify(layer));
        // The first End sends EndUndoEvent and returns nonzero; the second returns 0 and sends
        // nothing. Destruction adds no further end, so the list holds one EndUndoEvent.
        EXPECT_NE(scope.End(), 0);
        EXPECT_EQ(scope.End(), 0);
        // Still reaches the host after the end, outside any step.
        EXPECT_FALSE(scope.RecordNewObject(layer));
    }
    EXPECT_EQ(calls(), (Calls{"CloseUndoEvent", "BeginUndoEvent 21", "NameUndoEvent Create System",
                              "UndoRecordBeforeModify", "EndUndoEvent", "UndoRecordNewObject"}));
    // Only the one named step reaches the history.
    ASSERT_EQ(engine.Undo().History().size(), 1u);
    EXPECT_EQ(engine.Undo().History()[0].name, TXString("Create System"));
}

TEST_F(UndoScopeTest, EmptyNameIsNotSentAndUpgradeTypeBehavesAlike) {
    { UndoScope scope = UndoScope::Begin(RVUndoEvent::kUpgrade, ""); }
    EXPECT_EQ(calls(), (Calls{"CloseUndoEvent", "BeginUndoEvent 26", "EndUndoEvent"}));
}

// Only the flag's value when the scope dies counts: false alone cancels, and true set after false
// ends normally.
TEST_F(UndoScopeTest, CommitFlagAtTheEndDecides) {
    {
        UndoScope scope = UndoScope::Begin(21, "x");
        scope.SetCommit(false);
    }
    EXPECT_EQ(calls().back(), "CancelUndoEvent");
    {
        UndoScope scope = UndoScope::Begin(21, "x");
        scope.SetCommit(false);
        scope.SetCommit(true);
    }
    EXPECT_EQ(calls().back(), "EndUndoEvent");
}

// Covers each kind of record in one cancelled step, namely rename, move into a container, new
// object and deletion; the whole dump must come back.
TEST_F(UndoScopeTest, CancelledStepLeavesTheDocumentAsBefore) {
    const StandIn::ObjectId layer = doc().ActiveLayer();
    const StandIn::ObjectId group = doc().Create(RVObjectType::kGroup, layer, "Riser");
    const StandIn::ObjectId inner = doc().Create(RVObjectType::kGroup, group, "Inner");
    const StandIn::ObjectId other = doc().Create(RVObjectType::kGroup, layer, "Other");
    const std::string before = doc().Dump();
    {
        UndoScope scope = UndoScope::Begin(21, "Edit");
        scope.RecordBeforeModify(handle(group));
        gSDK->SetObjectName(handle(group), "Renamed");
        scope.RecordBeforeMove(handle(other));
        gSDK->AddObjectToContainer(handle(other), handle(group));
        scope.RecordAfterMove(handle(other));
        const RVHandle fresh = gSDK->CreateEmptyGroup();
        scope.RecordNewObject(fresh);
        scope.RecordBeforeDelete(handle(inner));
        gSDK->DeleteObject(handle(inner), 1);
        // Proves the edits really changed the document, so the later equality shows a rollback
        // rather than a step that did nothing.
        EXPECT_NE(doc().Dump(), before);
        scope.SetCommit(false);
    }
    EXPECT_EQ(doc().Dump(), before);
    // The deleted group's handle resolves again with its name, and the lower-case lookup finds the
    // group, so the rename to "Renamed" was undone too.
    EXPECT_EQ(gSDK->GetObjectName(handle(inner)), TXString("Inner"));
    EXPECT_EQ(gSDK->FindObjectByName("riser"), handle(group));
}

// No SetCommit here, so destruction keeps the step: the handle then reports type code 0 and no
// name lookup finds it, until UndoLast brings back the same handle as a group.
TEST_F(UndoScopeTest, KeptStepCanBeUndone) {
    const StandIn::ObjectId layer = doc().ActiveLayer();
    const StandIn::ObjectId group = doc().Create(RVObjectType::kGroup, layer, "Riser");
    const RVHandle riser = handle(group);
    const std::string before = doc().Dump();
    {
        UndoScope scope = UndoScope::Begin(21, "Delete");
        scope.RecordBeforeDelete(riser);
        gSDK->DeleteObject(riser, 1);
    }
    EXPECT_EQ(gSDK->GetObjectTypeCode(riser), 0);
    EXPECT_EQ(gSDK->FindObjectByName("Riser"), nullptr);
    ASSERT_TRUE(engine.Undo().UndoLast());
    EXPECT_EQ(doc().Dump(), before);
    EXPECT_EQ(gSDK->GetObjectTypeCode(riser), RVObjectType::kGroup);
}
