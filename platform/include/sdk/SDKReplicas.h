#pragma once
// Replicas: a parametric object repeated on another layer. A replica is a
// parametric object of its own on that layer, placed where its master is,
// that the host keeps with its master: at most one per master and layer, and
// gone with its master.
#include "sdk/SDKTypes.h"

class SDKReplicas {
public:
    // The master's replica on the layer, made when it has none there and
    // brought to the master's place and parameters when it has; the replica
    // is then recalculated. Asked from the master's recalculation, the
    // replicas that recalculation does not ask for again go when it ends.
    // Null for a master that is no parametric object or is itself a replica,
    // a layer that is no layer, or the master's own layer.
    virtual RVHandle CreateReplicaOnLayer(RVHandle master, RVHandle layer) = 0;
    // The object a replica repeats; null for any other object, or when its
    // master is gone.
    virtual RVHandle GetMasterObject(RVHandle object) = 0;

protected:
    ~SDKReplicas() = default;
};
