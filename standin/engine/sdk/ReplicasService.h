/*
 * Declares replica creation and master lookup on the current document. The parametric host takes
 * each new replica, either to follow its master's run or to be recalculated on request.
 */
#pragma once
#include "HostSDK.h"

namespace StandIn {

class CurrentDocument;
class ParametricHost;

class ReplicasService : public virtual SDKReplicas {
public:
    ReplicasService(CurrentDocument& current, ParametricHost& parametrics)
        : m_current(current), m_parametrics(parametrics) {}
    RVHandle CreateReplicaOnLayer(RVHandle master, RVHandle layer) override;
    RVHandle GetMasterObject(RVHandle object) override;

private:
    CurrentDocument& m_current;
    ParametricHost& m_parametrics;
};

}  // namespace StandIn
