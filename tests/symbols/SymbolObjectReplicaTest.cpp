/*
 * Tests how a symbol object is repeated as replicas on other layers. The fixture builds a
 * reference symbol and a label symbol, three more layers and one placed symbol object, the master.
 * RepeatOn stores a layer list on the master inside one undo step and then recalculates it.
 * ReplicasOn finds replicas by asking the host for the master object of each layer member. The
 * tests check the count, position and contents of replicas after recalculating, moving, undoing,
 * changing the list, deleting, and saving and reopening, and they check which replica requests the
 * host refuses.
 */
#include <gtest/gtest.h>

#include <vector>

#include "DocumentChecks.h"
#include "Layers.h"
#include "ModuleFixture.h"
#include "Symbols.h"
#include "core/host/ModuleRecordFormats.h"
#include "core/host/UndoScope.h"
#include "core/records/SharedParams.h"
#include "model/symbols/SymbolObjectParams.h"
#include "objects/symbols/RVSymbolObjectObj.h"
#include "rvfc/RVRecordObj.h"
#include "rvfc/SDKLayer.h"
#include "sdk/SDKLayers.h"

using namespace Norvaskel;
using RVFC::RVObjects::RVParametricObj;
using RVFC::RVObjects::RVSymbolObjectObj;
using StandIn::ObjectId;

namespace symbol_object_replica_tests {

// A design layer "Ground" holding a symbol object that shows "Valve" with its
// label, and two further design layers and a sheet layer it may be repeated
// on.
class SymbolObjectReplicaTest : public ModuleFixture {
protected:
    // Builds Valve with a 200 by 200 rectangle and the label symbol with a short line and the
    // label record. It then places the master at (1000, 500, 0). Ground is the layer that is
    // active before the other layers are made. The control point X of 300 is set before the
    // recalculation, so the master's first full drawing already uses it.
    SymbolObjectReplicaTest() {
        StandIn::Document& d = doc();
        const ObjectId valve = StandIn::CreateSymbolDefinition(d, "Valve");
        gSDK->AddObjectToContainer(gSDK->CreateRectangle({-100, 100, 100, -100}), handle(valve));
        const ObjectId label = StandIn::CreateSymbolDefinition(d, "SymbolObject_LabelSymbol");
        gSDK->AddObjectToContainer(gSDK->CreateLine2D({0, 0}, {50, 0}), handle(label));
        gSDK->CreateRecord(GetOrCreateSymbolObjectLabelRecord(), handle(label));
        ground = handle(d.ActiveLayer());
        first = handle(StandIn::CreateLayer(d, "First floor", RVLayerType::kDesign));
        second = handle(StandIn::CreateLayer(d, "Second floor", RVLayerType::kDesign));
        sheet = handle(StandIn::CreateLayer(d, "Sheet", RVLayerType::kSheet));
        const ObjectId placed = engine.Parametrics().PlaceWithTool("NK_SymbolObject", {1000, 500, 0});
        master = handle(placed);
        RVParametricObj params(master);
        EXPECT_TRUE(params.Set(SymbolObjectParam::kReferenceSymbol, "Valve"));
        EXPECT_TRUE(params.Set(SharedParam::kControlPoint01X, 300));
        Recalculate(master);
    }

    // Layer lists store these host indices rather than handles, so every layer passes through here
    // before it goes into a list.
    int32_t IndexOf(RVHandle layer) { return gSDK->GetObjectInternalIndex(layer); }

    // Lists the layers as the pane does: one step, then the object is reset.
    void RepeatOn(const std::vector<RVHandle>& layers) {
        std::vector<int32_t> indices;
        indices.reserve(layers.size());
        for (RVHandle layer : layers) indices.push_back(IndexOf(layer));
        // The HostCall stays open until the function returns, so both the list change and the
        // reset run inside it.
        StandIn::HostCall call(engine.Parametrics());
        UndoScope step = UndoScope::Begin(RVUndoEvent::kCommand, "Select layers");
        step.SetCommit(true);
        // Recording the master before the change lets an undo of this step restore its earlier
        // layer list, which UndoingEachStepGivesBackTheDocumentExactly relies on.
        step.RecordBeforeModify(master);
        RVSymbolObjectObj(master).SetReferencedLayers(indices);
        // Replicas are created or removed here, during the reset; the list change alone does not
        // do it.
        gSDK->ResetObject(master);
    }

    // Resets one object inside a HostCall, like the end of RepeatOn but with no undo step and no
    // list change.
    void Recalculate(RVHandle object) {
        StandIn::HostCall call(engine.Parametrics());
        gSDK->ResetObject(object);
    }

    // The symbol objects on the layer that repeat the master.
    std::vector<RVHandle> ReplicasOn(RVHandle layer) {
        std::vector<RVHandle> found;
        // A member counts only when the host names this master as its master object, so other
        // objects on the layer are skipped.
        for (RVHandle m = gSDK->GetFirstMemberObject(layer); m; m = gSDK->GetNextObject(m))
            if (gSDK->GetMasterObject(m) == master) found.push_back(m);
        return found;
    }

    // Type codes of what the object holds, in order.
    std::vector<int16_t> Contents(RVHandle object) {
        std::vector<int16_t> types;
        for (RVHandle m = gSDK->GetFirstMemberObject(object); m; m = gSDK->GetNextObject(m))
            types.push_back(gSDK->GetObjectTypeCode(m));
        return types;
    }

    // Compares only the offset of the matrix, so rotation is not checked by callers.
    RVPoint3D Where(RVHandle object) {
        RVTransformMatrix matrix;
        gSDK->GetObjectMatrix(object, matrix);
        return matrix.offset;
    }

    RVHandle ground = nullptr;
    RVHandle first = nullptr;
    RVHandle second = nullptr;
    RVHandle sheet = nullptr;
    // Filled by the constructor; the save-and-reopen test looks master up again instead of keeping
    // the old handle.
    RVHandle master = nullptr;
};

TEST_F(SymbolObjectReplicaTest, ARepeatedObjectHasOneReplicaOnEachListedLayerShowingWhatItDraws) {
    RepeatOn({first, second});
    for (RVHandle layer : {first, second}) {
        const std::vector<RVHandle> replicas = ReplicasOn(layer);
        ASSERT_EQ(replicas.size(), 1U);
        // Each replica sits at the master's offset and holds the same kinds of members in the same
        // order.
        EXPECT_EQ(Where(replicas[0]), Where(master));
        EXPECT_EQ(Contents(replicas[0]), Contents(master));
        // Guards against the contents check passing because both lists are empty.
        EXPECT_FALSE(Contents(master).empty());
    }
    // The count parameter equals the number of replicas made, and the master has no master of its
    // own.
    EXPECT_EQ(RVParametricObj(master).Get(SymbolObjectParam::kNumReferencedObjects), 2);
    EXPECT_EQ(gSDK->GetMasterObject(master), nullptr);
}

TEST_F(SymbolObjectReplicaTest, RegeneratingAgainReplacesTheReplicasRatherThanAddingTo) {
    RepeatOn({first, second});
    // Two extra recalculations must replace the replicas, not add to them, so each layer still
    // holds exactly one.
    Recalculate(master);
    Recalculate(master);
    for (RVHandle layer : {first, second}) {
        ASSERT_EQ(ReplicasOn(layer).size(), 1U);
        EXPECT_EQ(Contents(ReplicasOn(layer)[0]), Contents(master));
    }
    // Recalculating a replica on its own shows the master's contents once.
    Recalculate(ReplicasOn(first)[0]);
    EXPECT_EQ(Contents(ReplicasOn(first)[0]), Contents(master));
}

TEST_F(SymbolObjectReplicaTest, MovingTheMasterMovesItsReplicas) {
    RepeatOn({first, second});
    ASSERT_TRUE(engine.Parametrics().Move(engine.Resolve(master), {250, -50, 0}));
    // Moving (1000, 500, 0) by (250, -50, 0) gives (1250, 450, 0) for the master and for both
    // replicas, without any explicit recalculation here.
    EXPECT_EQ(Where(master), (RVPoint3D{1250, 450, 0}));
    for (RVHandle layer : {first, second}) {
        ASSERT_EQ(ReplicasOn(layer).size(), 1U);
        EXPECT_EQ(Where(ReplicasOn(layer)[0]), (RVPoint3D{1250, 450, 0}));
    }
}

TEST_F(SymbolObjectReplicaTest, UndoingEachStepGivesBackTheDocumentExactly) {
    const std::string placed = doc().Dump();
    RepeatOn({first, second});
    const std::string repeated = doc().Dump();
    ASSERT_TRUE(engine.Parametrics().Move(engine.Resolve(master), {250, -50, 0}));
    ASSERT_TRUE(engine.Undo().UndoLast());
    // An empty difference means the dumps match: undoing the move restores the repeated state, and
    // undoing the repeat restores the state right after placing.
    EXPECT_EQ(DocumentDifference(repeated, doc().Dump()), "");
    ASSERT_TRUE(engine.Undo().UndoLast());
    EXPECT_EQ(DocumentDifference(placed, doc().Dump()), "");
    EXPECT_TRUE(ReplicasOn(first).empty());
}

TEST_F(SymbolObjectReplicaTest, OnlyOtherLayersOfTheObjectsOwnKindGetAReplica) {
    const RVHandle gone = handle(StandIn::CreateLayer(doc(), "Gone", RVLayerType::kDesign));
    // The index is taken before the layer is deleted, so the list holds an index that no longer
    // names a layer.
    const int32_t goneIndex = IndexOf(gone);
    gSDK->DeleteObject(gone, 1);
    // The list holds the object's own layer, a sheet layer, the stale index and one valid design
    // layer. Only first may get a replica, so the count is 1.
    std::vector<int32_t> indices{IndexOf(ground), IndexOf(sheet), goneIndex, IndexOf(first)};
    {
        StandIn::HostCall call(engine.Parametrics());
        RVSymbolObjectObj(master).SetReferencedLayers(indices);
        gSDK->ResetObject(master);
    }
    EXPECT_EQ(ReplicasOn(first).size(), 1U);
    EXPECT_TRUE(ReplicasOn(sheet).empty());
    EXPECT_TRUE(ReplicasOn(ground).empty());
    EXPECT_EQ(RVParametricObj(master).Get(SymbolObjectParam::kNumReferencedObjects), 1);
}

TEST_F(SymbolObjectReplicaTest, ALayerTakenOffTheListLosesItsReplicaAndDeletingTheMasterTakesTheRest) {
    RepeatOn({first, second});
    // Shrinking the list from two layers to one removes the replica on first and keeps the one on
    // second.
    RepeatOn({second});
    EXPECT_TRUE(ReplicasOn(first).empty());
    ASSERT_EQ(ReplicasOn(second).size(), 1U);
    const RVHandle replica = ReplicasOn(second)[0];
    gSDK->DeleteObject(master, 1);
    // A type code of 0 is what this test takes to mean the object was removed.
    EXPECT_EQ(gSDK->GetObjectTypeCode(replica), 0) << "the replica went with its master";
}

TEST_F(SymbolObjectReplicaTest, AReplicaKeepsItsOwnRecordsAndStaysLinkedThroughSaveAndReopen) {
    RepeatOn({first});
    const RVHandle replica = ReplicasOn(first)[0];
    EXPECT_EQ(RVParametricObj(replica).Get(SymbolObjectParam::kReferenceSymbol), "Valve");
    // The replica reports the master's reference symbol but has no layer-list record of its own.
    EXPECT_EQ(RVFC::RVObjects::RVObject(replica).FindAttachedRecord("SymbolObject_Layers"), nullptr)
        << "a replica's own records are not made";
    // A copy repeats nothing.
    const RVHandle copy = gSDK->DuplicateObject(replica);
    // A duplicate of a replica has no master, so it is not a replica.
    EXPECT_EQ(gSDK->GetMasterObject(copy), nullptr);
    gSDK->DeleteObject(copy, 1);

    ASSERT_TRUE(SaveAndReopen(engine));
    master = nullptr;
    for (RVHandle m = gSDK->GetFirstMemberObject(gSDK->GetActiveLayer()); m; m = gSDK->GetNextObject(m))
        if (IsSymbolObject(m)) master = m;
    ASSERT_NE(master, nullptr);
    RVHandle reopenedFirst = gSDK->FindObjectByName("First floor");
    ASSERT_EQ(ReplicasOn(reopenedFirst).size(), 1U);
    // Recalculating after reopening must still leave one replica, so the link made before saving
    // is found again rather than duplicated.
    Recalculate(master);
    EXPECT_EQ(ReplicasOn(reopenedFirst).size(), 1U);
}

TEST_F(SymbolObjectReplicaTest, TheHostRefusesReplicasOnTheOwnLayerOrOfAReplica) {
    // The host returns null for the master's own layer, for a target that is not a layer, for a
    // replica of a replica and for a null source.
    EXPECT_EQ(gSDK->CreateReplicaOnLayer(master, ground), nullptr);
    EXPECT_EQ(gSDK->CreateReplicaOnLayer(master, master), nullptr);
    RepeatOn({first});
    EXPECT_EQ(gSDK->CreateReplicaOnLayer(ReplicasOn(first)[0], second), nullptr);
    EXPECT_EQ(gSDK->CreateReplicaOnLayer(nullptr, second), nullptr);
}

}  // namespace symbol_object_replica_tests
