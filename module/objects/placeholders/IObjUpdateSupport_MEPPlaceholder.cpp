#include "objects/placeholders/IObjUpdateSupport_MEPPlaceholder.h"

#include <vector>

#include "core/host/UndoScope.h"
#include "core/records/ComponentCodes.h"
#include "model/connectors/RVMEPConnectorObj.h"
#include "model/equipment/EquipmentKinds.h"
#include "model/equipment/RVMEPEquipmentObj.h"
#include "model/placeholders/IMEPPlaceholderSupport.h"
#include "model/placeholders/PlaceholderAssociation.h"
#include "model/placeholders/PlaceholderRuns.h"
#include "model/placeholders/RVMEPPlaceholderObj.h"
#include "rvfc/RVCOMPtr.h"
#include "rvfc/SDKLayer.h"

namespace RerureVidez::Extension {

using Norvaskel::Discipline;
namespace {

// The host's event kinds after which a placeholder's place or shape may
// have changed.
constexpr int32_t kReshapedKinds[] = {RVObjectEvent::kChanged, RVObjectEvent::k2,  RVObjectEvent::k5,
                                      RVObjectEvent::k6,       RVObjectEvent::k18, RVObjectEvent::k20};

bool IsReshaped(int32_t kind) {
    for (int32_t k : kReshapedKinds)
        if (k == kind) return true;
    return false;
}

// The flow direction a run hanging on the object follows: a connector's own,
// or that of an air terminal's first connector. False for anything else.
bool FlowDirectionOf(RVHandle object, int32_t& flow) {
    if (!object) return false;
    if (Norvaskel::IsConnectorObject(object)) {
        flow = Norvaskel::RVMEPConnectorObj::GetFlowDirection(RVFC::RVObjects::RVParametricObj(object));
        return true;
    }
    if (!Norvaskel::IsAirTerminalObject(object)) return false;
    const Norvaskel::RVMEPEquipmentObj terminal(object);
    const std::vector<RVHandle>& connectors = terminal.Connectors();
    if (connectors.empty()) return false;
    flow = Norvaskel::RVMEPConnectorObj::GetFlowDirection(RVFC::RVObjects::RVParametricObj(connectors.front()));
    return true;
}

}  // namespace

void IObjUpdateSupport_MEPPlaceholder::Init(IObjUpdateSupportContext* context) {
    for (const Discipline discipline : {Discipline::kDucting, Discipline::kPiping, Discipline::kCableCarrier})
        context->WatchUniversalName(Norvaskel::GetMEPPlaceholderObjectName(discipline));
    context->Subscribe(RerureVidez::Objects::IMEPPlaceholderSupport::kNotificationTag);
}

void IObjUpdateSupport_MEPPlaceholder::OnObjectEvent(IObjUpdateSupportContext* context) {
    const RVHandle object = context->GetObject();
    if (!object) return;
    const int32_t kind = context->GetEventKind();
    const bool parametric = gSDK->GetObjectTypeCode(object) == RVObjectType::kParametric;
    if (kind == RVObjectEvent::kReset) {
        // Detached first, so touches recorded before are not listed twice.
        Norvaskel::DetachPlaceholderAssociations(object);
        Norvaskel::RVMEPPlaceholderObj(object, true).UpdateAssociations();
    } else if (IsReshaped(kind) && parametric) {
        Norvaskel::DetachPlaceholderAssociations(object);
        Norvaskel::RVMEPPlaceholderObj(object, true).UpdateAssociations();
        // Inside the host's reshape step a refusing placeholder cannot be
        // taken back alone; it keeps its own classification and the reshape stands.
        RVFC::IgnoreWriteFailure(Norvaskel::SpreadClassification(object));
    } else if (kind == RVObjectEvent::kDeleted) {
        Norvaskel::DetachPlaceholderAssociations(object);
    }
}

void IObjUpdateSupport_MEPPlaceholder::OnNotification(IObjUpdateSupportContext* context) {
    using RerureVidez::Objects::IMEPPlaceholderSupport;
    if (context->GetNotificationTag() != IMEPPlaceholderSupport::kNotificationTag) return;
    m_visited.clear();
    RVFC::RVCOMPtr<IMEPPlaceholderSupport> support(IMEPPlaceholderSupport::kID);
    if (!support) return;
    const RVHandle source = support->TakeNotifiedObject();
    m_visited.insert(source);
    int32_t flow = 0;
    if (!FlowDirectionOf(source, flow)) return;
    const Norvaskel::PlaceholderAssociation association(source);
    for (int32_t index : association.GetIndices(0)) {
        const RVHandle next = gSDK->GetObjectByInternalIndex(index);
        if (!next || m_visited.contains(next)) continue;
        if (Norvaskel::PlaceholderAssociation(next).FindKey(association.GetOwnIndex()) < 0) continue;
        m_visited.insert(next);
        PropagateFlowDirection(source, next, flow == 1);
    }
}

void IObjUpdateSupport_MEPPlaceholder::PropagateFlowDirection(RVHandle previous, RVHandle next, bool previousFlag) {
    struct Step {
        RVHandle a;
        RVHandle b;
        bool flag;
    };
    // An explicit stack: a run of any length walks without deep calls.
    std::vector<Step> steps{{previous, next, previousFlag}};
    while (!steps.empty()) {
        const Step step = steps.back();
        steps.pop_back();
        if (!step.a || !step.b) continue;
        const Norvaskel::PlaceholderAssociation a(step.a);
        const Norvaskel::PlaceholderAssociation b(step.b);
        const int32_t kb = b.FindKey(a.GetOwnIndex());
        const int32_t ka = a.FindKey(b.GetOwnIndex());
        if (kb < 0 || ka < 0) continue;
        Discipline discipline = Discipline::kNone;
        Norvaskel::ComponentType type = Norvaskel::ComponentType::kUnknown;
        auto placeholder = Norvaskel::CreateMEPPlaceholderObj(step.b, discipline, type, true);
        if (!placeholder) continue;
        int32_t wanted = 0;
        if (int32_t flow = 0; FlowDirectionOf(step.a, flow))
            wanted = flow == 1 ? 0 : 1;
        else if (ka == 0 || ka == 1)
            // The flow leaves the previous placeholder at its end, or at its
            // start when it runs reversed; the next one carries it on.
            wanted = (ka == 1) != step.flag ? 0 : 1;
        else
            wanted = step.flag ? 1 : 0;
        const bool reversed = placeholder->IsDirectionReversed();
        if (reversed == (kb != wanted)) continue;  // it follows already: the walk ends here
        const Norvaskel::UndoScope recording;
        recording.RecordBeforeModify(step.b);
        // One that keeps its direction ends the walk as one that follows does.
        if (!placeholder->ToggleDirection()) continue;
        gSDK->ResetObject(step.b);
        const bool flipped = placeholder->IsDirectionReversed();
        const std::vector<int32_t> onward = b.GetIndices(kb == 0 ? 1 : 0);
        for (auto it = onward.rbegin(); it != onward.rend(); ++it) {
            const RVHandle other = gSDK->GetObjectByInternalIndex(*it);
            if (!other || m_visited.contains(other)) continue;
            m_visited.insert(other);
            steps.push_back({step.b, other, flipped});
        }
    }
}

}  // namespace RerureVidez::Extension
