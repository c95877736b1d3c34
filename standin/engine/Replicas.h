#pragma once
// Replicas of parametric objects on other layers (SDKReplicas). The master
// lists its replicas and each replica names its master (ParametricData), so
// both are saved and undone with the objects. A replica takes its master's
// placement, class and parameter values whenever the master asks for it
// again; its contents are its own sink's work (it copies the master's).
//
// The host keeps one replica per master and layer: asking again refreshes
// the one there. While the master recalculates, the host notes the layers it
// asks for; when the run ends, replicas on layers not asked for go and the
// others are recalculated after their master, so a replica shows what the
// master drew in that run. Deleting a master deletes its replicas; a copy of
// either is a plain object.
#include <vector>

#include "Document.h"

namespace StandIn {

class CurrentDocument;

// The live master of a replica; 0 for any other object.
ObjectId MasterOf(const Document& doc, ObjectId object);
// The master's live replicas, in the order they were made.
std::vector<ObjectId> ReplicasOf(const Document& doc, ObjectId master);
// The master's replica on `layer`, made or refreshed (recorded in the open
// undo event); 0 when refused (see SDKReplicas::CreateReplicaOnLayer).
ObjectId PlaceReplica(CurrentDocument& current, ObjectId master, ObjectId layer);
// Removes the master's replicas whose layer is not in `kept` (recorded).
void RemoveReplicasExcept(CurrentDocument& current, ObjectId master, const std::vector<ObjectId>& kept);
// A copy is no master and no replica.
void ForgetReplicaLinks(ParametricData& copy);

}  // namespace StandIn
