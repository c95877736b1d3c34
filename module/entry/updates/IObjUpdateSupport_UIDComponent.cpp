#include "entry/updates/IObjUpdateSupport_UIDComponent.h"

#include "core/host/UIDCounters.h"
#include "core/records/SharedParams.h"
#include "model/voids/VoidParams.h"
#include "rvfc/RVParametricObj.h"
#include "rvfc/SDKLayer.h"

namespace RerureVidez::Extension {
namespace {

using RVFC::RVObjects::RVParametricObj;

// In registration order; the four whose ids are kept are named below.
constexpr const char* kWatchedNames[] = {"NK_DuctComponent",
                                         "NK_DuctPlaceholder",
                                         "Duct Flexible Segment",
                                         "NK_PipeComponent",
                                         "NK_PipePlaceholder",
                                         "Pipe Flexible Segment",
                                         "NK_CablecarrierComponent",
                                         "NK_CablecarrierPlaceholder",
                                         "NK_ElectricalCircuit",
                                         "NK_ElectricalFixture",
                                         "NK_LightingFixture",
                                         "NK_ElectricalSwitch",
                                         "NK_CircuitBreaker",
                                         "NK_CommunicationDevice",
                                         "NK_DataDevice",
                                         "NK_FireAlarmDevice",
                                         "NK_NurseCallDevice",
                                         "NK_SecurityDevice",
                                         "NK_TelephoneDevice",
                                         "NK_OtherElectricalDevice",
                                         "NK_BranchPanel",
                                         "NK_SwitchBoard",
                                         "NK_DataPanel",
                                         "NK_Junctionbox",
                                         "NK_DataSwitch",
                                         "NK_ElectricalDevice",
                                         "NK_FloorHeating",
                                         "NK_Insulation",
                                         "NK_Lining",
                                         "NK_Radiator",
                                         "NK_AirTerminal",
                                         "NK_MechanicalEquipment",
                                         "NK_PlumbingFixture",
                                         "NK_PipeAccessory",
                                         "NK_DuctAccessory",
                                         "NK_Void"};

const char* const kObjectCounter = "MEP_UID";
const char* const kVoidCounter = "VoidCounter";

}  // namespace

void IObjUpdateSupport_UIDComponent::Init(IObjUpdateSupportContext* context) {
    if (!context) return;
    for (const char* name : kWatchedNames) {
        const int16_t id = context->WatchUniversalName(name);
        const TXString watched = name;
        if (watched == "NK_DuctComponent") m_ductComponentId = id;
        if (watched == "NK_PipeComponent") m_pipeComponentId = id;
        if (watched == "NK_CablecarrierComponent") m_cableCarrierComponentId = id;
        if (watched == "NK_Void") m_voidId = id;
    }
}

void IObjUpdateSupport_UIDComponent::AssignVoidId(RVHandle object) const {
    RVParametricObj voidObject(object);
    const int32_t id = Norvaskel::AssignUIDIfUnset(voidObject, kVoidCounter, Norvaskel::SharedParam::kID);
    // A void has every parameter of its table (its making checks them).
    RVFC::IgnoreWriteFailure(voidObject.Set(Norvaskel::VoidParam::kStrID, TXString::FromInteger(id)));
}

void IObjUpdateSupport_UIDComponent::OnObjectEvent(IObjUpdateSupportContext* context) {
    HostSDK* sdk = gSDK;
    if (!context) return;
    const RVHandle object = context->GetObject();
    if (sdk->IsObjectInDefinition(object) || sdk->IsObjectNested(object, RVNesting::kInContainer)) return;
    const bool isVoid = m_voidId != -1 && context->GetRegistrationId() == m_voidId;
    RVParametricObj parametric(object);
    switch (context->GetEventKind()) {
        case RVObjectEvent::kReset:
            if (isVoid)
                AssignVoidId(object);
            else
                Norvaskel::AssignUIDIfUnset(parametric, kObjectCounter, Norvaskel::SharedParam::kUID);
            return;
        case RVObjectEvent::kChanged:
            if (isVoid) {
                if (parametric.Get(Norvaskel::VoidParam::kStrID).ToInteger() == -1) AssignVoidId(object);
            } else if (parametric.Get(Norvaskel::SharedParam::kUID) == -1) {
                Norvaskel::AssignUIDIfUnset(parametric, kObjectCounter, Norvaskel::SharedParam::kUID);
            }
            return;
        case RVObjectEvent::kCreated:
            // Harmless unwritten: an object without the parameter has no
            // number to copy.
            RVFC::IgnoreWriteFailure(
                parametric.Set(isVoid ? Norvaskel::SharedParam::kID : Norvaskel::SharedParam::kUID, -1));
            return;
        default:
            return;
    }
}

}  // namespace RerureVidez::Extension
