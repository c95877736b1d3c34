/*
 * Keeps unique numbers on the module's component and void objects. Init watches every name in
 * kWatchedNames and keeps the registration ids of four of them. OnObjectEvent sets the number of a
 * created object to -1, and on a reset or change gives a new one, from a named counter, to an
 * object whose number is unset. Voids are told apart by their registration id and use their own
 * counter and parameters; objects inside definitions or containers are skipped.
 */
#include "entry/updates/IObjUpdateSupport_UIDComponent.h"

#include "core/host/UIDCounters.h"
#include "core/kinds/Components.h"
#include "core/kinds/Electrical.h"
#include "core/kinds/Equipment.h"
#include "core/kinds/Placeholders.h"
#include "core/kinds/Symbols.h"
#include "core/kinds/Voids.h"
#include "core/records/SharedParams.h"
#include "model/voids/VoidParams.h"
#include "rvfc/RVParametricObj.h"
#include "rvfc/SDKLayer.h"

namespace RerureVidez::Extension {
namespace {

namespace Kinds = Norvaskel::Kinds;

using RVFC::RVObjects::RVParametricObj;

// In registration order; the four whose ids are kept are named below.
constexpr const char* kWatchedNames[] = {Kinds::DuctComponent::kName,
                                         Kinds::DuctPlaceholder::kName,
                                         Kinds::DuctFlexibleSegment::kName,
                                         Kinds::PipeComponent::kName,
                                         Kinds::PipePlaceholder::kName,
                                         Kinds::PipeFlexibleSegment::kName,
                                         Kinds::CableCarrierComponent::kName,
                                         Kinds::CableCarrierPlaceholder::kName,
                                         Kinds::ElectricalCircuit::kName,
                                         Kinds::ElectricalFixture::kName,
                                         Kinds::LightingFixture::kName,
                                         Kinds::ElectricalSwitch::kName,
                                         Kinds::CircuitBreaker::kName,
                                         Kinds::CommunicationDevice::kName,
                                         Kinds::DataDevice::kName,
                                         Kinds::FireAlarmDevice::kName,
                                         Kinds::NurseCallDevice::kName,
                                         Kinds::SecurityDevice::kName,
                                         Kinds::TelephoneDevice::kName,
                                         Kinds::OtherElectricalDevice::kName,
                                         Kinds::BranchPanel::kName,
                                         Kinds::SwitchBoard::kName,
                                         Kinds::DataPanel::kName,
                                         Kinds::JunctionBox::kName,
                                         Kinds::DataSwitch::kName,
                                         Kinds::ElectricalDevice::kName,
                                         Kinds::FloorHeating::kName,
                                         Kinds::Insulation::kName,
                                         Kinds::Lining::kName,
                                         Kinds::Radiator::kName,
                                         Kinds::AirTerminal::kName,
                                         Kinds::MechanicalEquipment::kName,
                                         Kinds::PlumbingFixture::kName,
                                         Kinds::PipeAccessory::kName,
                                         Kinds::DuctAccessory::kName,
                                         Kinds::Void::kName};

// Components and the other watched objects draw from kObjectCounter, voids from kVoidCounter, so
// the two numberings do not share values.
const char* const kObjectCounter = "MEP_UID";
const char* const kVoidCounter = "VoidCounter";

}  // namespace

void IObjUpdateSupport_UIDComponent::Init(IObjUpdateSupportContext* context) {
    if (!context) return;
    for (const char* name : kWatchedNames) {
        // The name is compared as a string against the four kinds whose ids are kept; e.g. Void's
        // registration sets m_voidId, while every other name keeps only its watch.
        const int16_t id = context->WatchUniversalName(name);
        const TXString watched = name;
        if (watched == Kinds::DuctComponent::kName) m_ductComponentId = id;
        if (watched == Kinds::PipeComponent::kName) m_pipeComponentId = id;
        if (watched == Kinds::CableCarrierComponent::kName) m_cableCarrierComponentId = id;
        if (watched == Kinds::Void::kName) m_voidId = id;
    }
}

// The number returned for the ID parameter is copied as text into the string id, so both agree;
// e.g. 12 becomes "12".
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
    // Objects inside a symbol definition or a container are left unnumbered.
    if (sdk->IsObjectInDefinition(object) || sdk->IsObjectNested(object, RVNesting::kInContainer)) return;
    // A void registration of -1 never matches, so with it no object is taken for a void.
    const bool isVoid = m_voidId != -1 && context->GetRegistrationId() == m_voidId;
    RVParametricObj parametric(object);
    switch (context->GetEventKind()) {
        // On a reset the object is numbered only if its number is unset.
        case RVObjectEvent::kReset:
            if (isVoid)
                AssignVoidId(object);
            else
                Norvaskel::AssignUIDIfUnset(parametric, kObjectCounter, Norvaskel::SharedParam::kUID);
            return;
        case RVObjectEvent::kChanged:
            if (isVoid) {
                // A changed object is numbered only when its marker reads -1: the string id for a
                // void, kUID for anything else.
                if (parametric.Get(Norvaskel::VoidParam::kStrID).ToInteger() == -1) AssignVoidId(object);
            } else if (parametric.Get(Norvaskel::SharedParam::kUID) == -1) {
                Norvaskel::AssignUIDIfUnset(parametric, kObjectCounter, Norvaskel::SharedParam::kUID);
            }
            return;
        // A created object is set to -1, dropping any number it carries, so that the next reset or
        // change gives it its own.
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
