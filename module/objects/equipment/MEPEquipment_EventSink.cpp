/*
 * A recalculation builds the type's wrapper through CreateWrapper, gives it the reload question
 * and resets it. When the last state change was the creation of this same object, the sink first
 * regenerates once and builds the wrapper again. An accessory also tracks a drag: each step asks
 * whether it can lie along the object under the cursor, and the move that follows applies that
 * alignment. The other sinks differ only in their tool name, their wrapper and their special-edit
 * answer.
 */
#include "objects/equipment/MEPEquipment_EventSink.h"

#include "core/host/PluginStyles.h"
#include "core/kinds/Equipment.h"
#include "model/equipment/EquipmentKinds.h"
#include "objects/equipment/AccessoryAlignment.h"
#include "objects/equipment/ConnectorReloadAlert.h"
#include "objects/equipment/EquipmentExtendedProperties.h"
#include "rvfc/RVObject.h"
#include "rvfc/SDKLayer.h"
#include "shared/ExtendedProperties.h"

namespace Norvaskel {
namespace {

// What accessories declare after the list.
constexpr ExtendedProperty kAccessoryProperties[] = {
    Flag(RVExtendedProperty::k50, false), Flag(RVExtendedProperty::k47, true),  Flag(RVExtendedProperty::k49, true),
    Flag(RVExtendedProperty::k54, false), Flag(RVExtendedProperty::k55, false), Byte(RVExtendedProperty::k81, 2),
};

}  // namespace

int32_t MEPEquipment_EventSink::OnInitExtendedProperties(int32_t objectCodeId) {
    DeclareExtendedProperties(objectCodeId, kEquipmentExtendedProperties);
    if (IsAccessory()) DeclareExtendedProperties(objectCodeId, kAccessoryProperties);
    return 0;
}

// Only the kind and the object are recorded here; OnRecalculate reads both to recognise the first
// recalculation of a newly made object.
int32_t MEPEquipment_EventSink::OnObjectStateChange(const RVObjectStateEvent& event) {
    m_lastStateKind = event.kind;
    m_lastStateObject = GetObject();
    return 0;
}

StyleParameterList MEPEquipment_EventSink::StyleParameters() const {
    StyleParameterList parameters;
    return GetEquipmentStyleParameters(parameters);
}

int32_t MEPEquipment_EventSink::OnRecalculate() {
    const ConnectorReloadAlert question;
    std::unique_ptr<RVMEPEquipmentObj> equipment = CreateWrapper();
    // A sink with no wrapper for its discipline answers 0 and leaves the object as it is.
    if (!equipment) return 0;
    equipment->SetReloadQuestion(question);
    // Setting kHandled keeps a later recalculation of the same object from regenerating again.
    if (m_lastStateKind == RVObjectStateKind::kCreated && GetObject() == m_lastStateObject) {
        equipment->Regenerate(true);
        m_lastStateKind = RVObjectStateKind::kHandled;
        // The reload changed the connector group: read the object again.
        equipment = CreateWrapper();
        if (!equipment) return 0;
        equipment->SetReloadQuestion(question);
    }
    // The host receives Reset's result.
    return equipment->Reset();
}

TXString MEPAccessory_EventSink::GetToolUniversalName() {
    // Disciplines other than piping and ducting have no accessory tool and get an empty name.
    if (m_kind == Discipline::kPiping) return Kinds::PipeAccessory::Tool::kName;
    if (m_kind == Discipline::kDucting) return Kinds::DuctAccessory::Tool::kName;
    return {};
}

int32_t MEPAccessory_EventSink::OnSpecialEdit(RVSpecialEditEvent& /*event*/) { return 0; }

int32_t MEPAccessory_EventSink::OnDrag(const RVDragEvent& event) {
    // The flag is cleared at each step, so only the last step before the move counts.
    m_aligned = false;
    gSDK->ClearHighlights();
    m_picked = gSDK->GetObjectUnderCursor();
    const RVHandle accessory = GetObject();
    // With nothing under the cursor, or only the accessory itself, this step leaves no alignment
    // and passes the host's message back unchanged.
    if (!m_picked || !accessory || m_picked == accessory) return event.message;
    RVTransformMatrix alignment;
    if (AlignAccessoryToPlaceholder(accessory, m_picked, alignment)) {
        m_alignment = alignment;
        m_alignedObject = accessory;
        m_aligned = true;
    }
    m_picked = nullptr;
    return event.message;
}

int32_t MEPAccessory_EventSink::OnObjectStateChange(const RVObjectStateEvent& event) {
    const int32_t result = MEPEquipment_EventSink::OnObjectStateChange(event);
    // The flag is cleared before the object check, so a move of another accessory drops an
    // alignment that was found for this one.
    if (event.kind != RVObjectStateKind::kMoved || !m_aligned) return result;
    m_aligned = false;
    if (!GetObject() || GetObject() != m_alignedObject) return result;
    // The host has placed the object where the drag ended; the alignment
    // turns it there, from how it lay before.
    const RVFC::RVObjects::RVObject object(GetObject());
    object.SetTransformMatrix(TurnedInPlace(object.GetTransformMatrix(), m_alignment));
    return result;
}

std::unique_ptr<RVMEPEquipmentObj> MEPAccessory_EventSink::CreateWrapper() {
    if (m_kind == Discipline::kPiping) return std::make_unique<RVPipeAccessoryObj>(GetObject());
    if (m_kind == Discipline::kDucting) return std::make_unique<RVDuctAccessoryObj>(GetObject());
    // OnRecalculate then does nothing for this sink.
    return nullptr;
}

TXString MEPFixture_EventSink::GetToolUniversalName() {
    if (m_kind == Discipline::kPiping) return Kinds::PlumbingFixture::Tool::kName;
    return {};
}

std::unique_ptr<RVMEPEquipmentObj> MEPFixture_EventSink::CreateWrapper() {
    if (m_kind == Discipline::kPiping) return std::make_unique<RVPlumbingFixtureObj>(GetObject());
    return nullptr;
}
std::unique_ptr<RVMEPEquipmentObj> MechanicalEquipment_EventSink::CreateWrapper() {
    return std::make_unique<RVMechanicalEquipmentObj>(GetObject());
}
int32_t DuctAirTerminal_EventSink::OnSpecialEdit(RVSpecialEditEvent& event) {
    // Every special edit gets the answer k5, whatever the event asked.
    event.answer = RVSpecialEditAnswer::k5;
    return 0;
}

std::unique_ptr<RVMEPEquipmentObj> DuctAirTerminal_EventSink::CreateWrapper() {
    return std::make_unique<RVDuctAirTerminalObj>(GetObject());
}

}  // namespace Norvaskel
