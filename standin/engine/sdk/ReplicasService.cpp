#include "CurrentDocument.h"
#include "ParametricHost.h"
#include "Replicas.h"
#include "sdk/EngineSDK.h"

namespace StandIn {

RVHandle ReplicasService::CreateReplicaOnLayer(RVHandle master, RVHandle layer) {
    Document& doc = m_current.Get();
    const ObjectId masterId = doc.FromHandle(master);
    const ObjectId replica = PlaceReplica(m_current, masterId, doc.FromHandle(layer));
    if (!replica) return nullptr;
    // Asked from the master's own run, the replica follows when the run
    // ends; asked from elsewhere, it is recalculated like any reset object.
    if (!m_parametrics.NoteReplica(masterId, replica)) m_parametrics.Request(replica);
    return doc.ToHandle(replica);
}

RVHandle ReplicasService::GetMasterObject(RVHandle object) {
    Document& doc = m_current.Get();
    return doc.ToHandle(MasterOf(doc, doc.FromHandle(object)));
}

}  // namespace StandIn
