#include "model/flow/IMEPTransferSupport.h"

#include <memory>
#include <vector>

#include "core/host/UndoScope.h"
#include "core/records/SharedParams.h"
#include "model/components/RVMEPComponentObj.h"
#include "model/components/RVMEPJunctionObj.h"
#include "model/connectors/RVMEPConnectorObj.h"

namespace RerureVidez::Math {
namespace {

using Norvaskel::RVMEPComponentObj;
using Norvaskel::RVMEPConnectorObj;

// The flow record of a connector: flow and configuration, by its discipline.
bool ConnectorFlow(const RVMEPConnectorObj& connector, double& flow, int32_t& configuration) {
    const RVHandle h = connector.GetHandle();
    if (connector.GetDiscipline() == Norvaskel::Discipline::kPiping) {
        const auto d = Norvaskel::RVPipeConnectorObj(h).GetData();
        flow = d.Flow;
        configuration = d.FlowConfiguration;
        return true;
    }
    if (connector.GetDiscipline() == Norvaskel::Discipline::kDucting) {
        const auto d = Norvaskel::RVDuctConnectorObj(h).GetData();
        flow = d.Flow;
        configuration = d.FlowConfiguration;
        return true;
    }
    return false;
}

// The next component takes the flow as carried into it and is brought up to
// date; false when it could not take it.
bool FeedComponent(RVMEPComponentObj& next, double flow) {
    return next.Set(Norvaskel::SharedParam::kFlowHidden, flow) && next.UpdateTotalFlow() &&
           next.UpdateHydraulicResults();
}

RVHandle HandleOf(const RVFC::RVObjects::RVParametricObj* object) { return object ? object->GetHandle() : nullptr; }

// Leg numbers count from 2: the two ends of the junction's run come first.
constexpr uint64_t kFirstLeg = 2;

// The junction's leg takes the flow; the legs are written back and the
// junction's total formed again, also when there is no such leg.
bool FeedJunctionLeg(RVHandle object, uint64_t leg, double flow) {
    const auto junction = std::make_unique<RVFC::RVObjects::RVMEPJunctionObj>(object);
    std::vector<Norvaskel::JunctionLeg> legs;
    (void)junction->ReadLegs(legs);
    if (leg >= kFirstLeg && leg - kFirstLeg < legs.size()) legs[leg - kFirstLeg].Flow = flow;
    junction->WriteLegs(legs);
    return junction->UpdateTotalFlow() && junction->UpdateHydraulicResults();
}

}  // namespace

bool IMEPTransferSupport::TransferFlow(RVMEPComponentObj* firstComponent, RVMEPConnectorObj* firstConnector,
                                       RVMEPComponentObj* nextComponent, RVMEPConnectorObj* nextConnector,
                                       uint64_t leg) {
    // Every object written is recorded in the caller's step first: the first
    // object takes "OnPrevious", the next one its flow.
    const Norvaskel::UndoScope recording;
    for (const RVHandle written :
         {HandleOf(firstComponent), HandleOf(firstConnector), HandleOf(nextComponent), HandleOf(nextConnector)})
        if (written) recording.RecordBeforeModify(written);
    if (firstComponent && nextComponent) {
        if (!firstComponent->Set(Norvaskel::SharedParam::kOnPrevious, nextComponent->GetName())) return false;
        const Norvaskel::ComponentFlowSum* sum = firstComponent->FlowSum(firstComponent->GetDiscipline());
        if (!sum) return true;
        if (leg == 0) return FeedComponent(*nextComponent, sum->Total);
        return FeedJunctionLeg(nextComponent->GetHandle(), leg, sum->Total);
    }
    if (firstComponent && nextConnector) {
        if (!firstComponent->Set(Norvaskel::SharedParam::kOnPrevious, nextConnector->GetName())) return false;
        const Norvaskel::ComponentFlowSum* sum = firstComponent->FlowSum(firstComponent->GetDiscipline());
        double flow = 0;
        int32_t configuration = -1;
        if (sum && ConnectorFlow(*nextConnector, flow, configuration) && configuration == 1)
            return nextConnector->Set(Norvaskel::SharedParam::kFlow, sum->CarriedFlow);
        return true;
    }
    if (firstConnector && nextComponent) {
        if (!firstConnector->Set(Norvaskel::SharedParam::kOnPrevious, nextComponent->GetName())) return false;
        double flow = 0;
        int32_t configuration = -1;
        return !ConnectorFlow(*firstConnector, flow, configuration) || FeedComponent(*nextComponent, flow);
    }
    if (firstConnector && nextConnector)
        return firstConnector->Set(Norvaskel::SharedParam::kOnPrevious, nextConnector->GetName());
    if (nextComponent) return nextComponent->Set(Norvaskel::SharedParam::kFlowHidden, 0);
    if (nextConnector) return nextConnector->Set(Norvaskel::SharedParam::kFlow, 0);
    return true;
}

}  // namespace RerureVidez::Math
