#include "Replicas.h"

#include <algorithm>

#include "CurrentDocument.h"
#include "Layers.h"
#include "ParametricHost.h"
#include "RecordFormats.h"
#include "UndoManager.h"

namespace StandIn {
namespace {

const ParametricData* ParametricOf(const Document& doc, ObjectId id) {
    const ObjectData* data = doc.Get(id);
    return data ? data->As<ParametricData>() : nullptr;
}

// The replica takes the master's place, class and parameter values.
void Mirror(Document& doc, ObjectId master, ObjectId replica) {
    const ObjectData& source = *doc.Get(master);
    ObjectData& target = *doc.Edit(replica);
    target.matrix = source.matrix;
    target.classId = source.classId;
    const ObjectData* from = doc.Get(ParametricRecordOf(doc, master));
    const ObjectId to = ParametricRecordOf(doc, replica);
    if (from && to) doc.Edit(to)->As<RecordData>()->values = from->As<RecordData>()->values;
}

}  // namespace

ObjectId MasterOf(const Document& doc, ObjectId object) {
    const ParametricData* held = ParametricOf(doc, object);
    return held && ParametricOf(doc, held->master) ? held->master : 0;
}

std::vector<ObjectId> ReplicasOf(const Document& doc, ObjectId master) {
    std::vector<ObjectId> live;
    if (const ParametricData* held = ParametricOf(doc, master))
        for (ObjectId replica : held->replicas)
            if (const ParametricData* each = ParametricOf(doc, replica); each && each->master == master)
                live.push_back(replica);
    return live;
}

ObjectId PlaceReplica(CurrentDocument& current, ObjectId master, ObjectId layer) {
    Document& doc = current.Get();
    const ParametricData* held = ParametricOf(doc, master);
    const ObjectData* layerData = doc.Get(layer);
    if (!held || held->master || !layerData || layerData->type != RVObjectType::kLayer) return 0;
    if (doc.Get(master)->parent == layer) return 0;
    UndoManager& undo = current.Undo();
    for (ObjectId replica : ReplicasOf(doc, master)) {
        if (doc.Get(replica)->parent != layer) continue;
        undo.Record(UndoManager::RecordKind::BeforeModify, replica);
        Mirror(doc, master, replica);
        return replica;
    }
    const ObjectId format = FormatOf(doc, ParametricRecordOf(doc, master));
    const ObjectData* formatData = doc.Get(format);
    const ObjectId replica = formatData ? CreateParametricObject(doc, formatData->name, layer) : 0;
    if (!replica) return 0;
    undo.Record(UndoManager::RecordKind::NewObject, replica);
    undo.Record(UndoManager::RecordKind::BeforeModify, master);
    doc.Edit(replica)->As<ParametricData>()->master = master;
    doc.Edit(master)->As<ParametricData>()->replicas.push_back(replica);
    Mirror(doc, master, replica);
    return replica;
}

void RemoveReplicasExcept(CurrentDocument& current, ObjectId master, const std::vector<ObjectId>& kept) {
    Document& doc = current.Get();
    for (ObjectId replica : ReplicasOf(doc, master)) {
        if (std::find(kept.begin(), kept.end(), doc.Get(replica)->parent) != kept.end()) continue;
        current.Undo().Record(UndoManager::RecordKind::BeforeDelete, replica);
        doc.Remove(replica);
    }
    // The list keeps only what still repeats the master.
    if (ParametricOf(doc, master)) {
        std::vector<ObjectId> live = ReplicasOf(doc, master);
        if (live != ParametricOf(doc, master)->replicas) doc.Edit(master)->As<ParametricData>()->replicas = live;
    }
}

void ForgetReplicaLinks(ParametricData& copy) {
    copy.master = 0;
    copy.replicas.clear();
}

}  // namespace StandIn
