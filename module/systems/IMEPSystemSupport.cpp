/*
 * Implements the MEP system support interface. Integer discipline codes from callers are turned
 * into disciplines, and each operation then works on the module-wide active system records or on
 * stored systems through the settings layer. The active-system editors check that the record still
 * names a system of the open document before writing or removing by id. Object-type lists are
 * built once in the constructor and handed out by discipline. Free functions at the end take a
 * system's members out of its anchor format and find a connector's owning parametric object.
 */
#include "systems/IMEPSystemSupport.h"

#include <algorithm>

#include "core/host/HostRoutines.h"
#include "core/host/ObjectCollector.h"
#include "core/host/ObjectParameters.h"
#include "core/host/UndoScope.h"
#include "core/kinds/Electrical.h"
#include "core/kinds/Equipment.h"
#include "core/records/ComponentCodes.h"
#include "core/records/SharedParams.h"
#include "dialogs/settings/CMEPSettingsDialog_NewSystem.h"
#include "dialogs/settings/CMEPSettingsDialog_SelectSystem.h"
#include "model/circuits/CircuitLookups.h"
#include "model/connectors/ConnectorParams.h"
#include "model/electrical/LevelResets.h"
#include "model/systems/ActiveSystems.h"
#include "model/systems/CMEPSystemConnected.h"
#include "model/systems/SystemConnections.h"
#include "rvfc/RVParametricObj.h"
#include "rvfc/SDKLayer.h"
#include "sdk/SDKUndo.h"
#include "settings/MEPSystems.h"

namespace RerureVidez::Objects {

using Norvaskel::IsParametricObject;
namespace {

namespace Kinds = Norvaskel::Kinds;

using Norvaskel::Discipline;
using Norvaskel::DisciplineFromCode;
using Norvaskel::MEPSystemRecord;

// The sixteen electrical object kinds; together with the air terminal they make the list given for
// electrical and kNone codes.
constexpr const char* kElectricalObjectNames[] = {Kinds::SwitchBoard::kName,      Kinds::BranchPanel::kName,
                                                  Kinds::DataPanel::kName,        Kinds::ElectricalFixture::kName,
                                                  Kinds::ElectricalDevice::kName, Kinds::LightingFixture::kName,
                                                  Kinds::SecurityDevice::kName,   Kinds::NurseCallDevice::kName,
                                                  Kinds::FireAlarmDevice::kName,  Kinds::OtherElectricalDevice::kName,
                                                  Kinds::DataDevice::kName,       Kinds::CommunicationDevice::kName,
                                                  Kinds::TelephoneDevice::kName,  Kinds::ElectricalSwitch::kName,
                                                  Kinds::DataSwitch::kName,       Kinds::JunctionBox::kName};

// The object kinds IsSystemObject reports for ducting.
constexpr int32_t kAirTerminalKind = 0;
// Values written into IsSystemObject's kind for ducting. Other disciplines leave it at -1.
constexpr int32_t kOtherEquipmentKind = 3;

// The active system names a system of this document: the same id under the
// same name.
bool IsStoredSystem(Discipline discipline, const MEPSystemRecord& system) {
    // Both id and name must match, because an id taken from another document could exist here
    // under a different system.
    MEPSystemRecord stored;
    return Norvaskel::FindSystemById(discipline, system.Id, stored) && stored.Name == system.Name;
}

}  // namespace

IMEPSystemSupport::IMEPSystemSupport(HostCallback*) {
    // The combined list is the electrical names followed by the air terminal, built once;
    // GetSystemObjectNames returns copies of these vectors.
    for (const char* name : kElectricalObjectNames) m_electricalObjectNames.emplace_back(name);
    m_mechanicalObjectNames.emplace_back(Kinds::AirTerminal::kName);
    m_systemObjectNames = m_electricalObjectNames;
    m_systemObjectNames.insert(m_systemObjectNames.end(), m_mechanicalObjectNames.begin(),
                               m_mechanicalObjectNames.end());
}

// The interface's discipline codes become disciplines here; a code that
// names none is refused.
MEPSystemRecord IMEPSystemSupport::GetActiveSystem(int32_t& discipline) {
    const auto known = DisciplineFromCode(discipline);
    return known ? Norvaskel::GetActiveSystem(*known) : MEPSystemRecord();
}

void IMEPSystemSupport::SetActiveSystem(int32_t& discipline, MEPSystemRecord system) {
    const auto known = DisciplineFromCode(discipline);
    // An unknown code, or a discipline with no active slot, drops the record silently.
    if (MEPSystemRecord* slot = known ? Norvaskel::ActiveSystemOf(*known) : nullptr) *slot = std::move(system);
}

void IMEPSystemSupport::ResetActiveSystems() { Norvaskel::ResetActiveSystems(); }

bool IMEPSystemSupport::SelectActiveSystem(int32_t& code) {
    const auto known = DisciplineFromCode(code);
    if (!known) return false;
    const Discipline discipline = *known;
    // A reference to the slot, so the confirmed choice replaces the active system directly.
    MEPSystemRecord& active = *Norvaskel::ActiveSystemOf(discipline);
    RVFC::RVUI::CMEPSettingsDialog_SelectSystem dialog(discipline, active);
    if (dialog.RunDialog({}) != 1) return false;
    active = dialog.GetSystem();
    return true;
}

bool IMEPSystemSupport::EditActiveSystem(int32_t& code) {
    const auto known = DisciplineFromCode(code);
    if (!known) return false;
    const Discipline discipline = *known;
    MEPSystemRecord& active = *Norvaskel::ActiveSystemOf(discipline);
    // An invalid active system has nothing to edit, so no dialog opens.
    if (!active.IsValid()) return false;
    // Writing by id alone would overwrite an unrelated system of another document.
    const bool stored = IsStoredSystem(discipline, active);
    RVFC::RVUI::CMEPSettingsDialog_NewSystem dialog(discipline, active);
    if (dialog.RunDialog({}) != 1) return false;
    // The undo step opens only after the user confirms, so a cancel records nothing.
    const Norvaskel::UndoScope step = Norvaskel::UndoScope::Begin(RVUndoEvent::kCommand, "Edit active system");
    active = dialog.GetSystem();
    // Once confirmed, the active record always takes the edit. The document's copy takes it only
    // when the edit has an id and the original matched a stored system.
    if (active.Id != -1 && stored) Norvaskel::UpdateSystem(discipline, active);
    return true;
}

bool IMEPSystemSupport::RemoveActiveSystem(int32_t& code) {
    HostSDK* sdk = gSDK;
    const auto known = DisciplineFromCode(code);
    if (!known) return false;
    const Discipline discipline = *known;
    MEPSystemRecord& active = *Norvaskel::ActiveSystemOf(discipline);
    const MEPSystemRecord system = active;
    // Removing by id alone would take an unrelated system of another document.
    if (!IsStoredSystem(discipline, system)) {
        active = MEPSystemRecord();
        return false;
    }
    // With no member objects the question is skipped and the system is removed at once.
    const std::vector<RVHandle> objects = GetSystemObjects(code, system);
    if (!objects.empty()) {
        // This scope records the deletion and modifications below with the host's current undo
        // event, without opening a step of its own.
        const Norvaskel::UndoScope recording;
        const int16_t answer =
            sdk->AskQuestionWithOptions(TXString::LoadLocalized("MEPSystem", "Alert_RemoveSystem_Title"),
                                        TXString::LoadLocalized("MEPSystem", "Alert_RemoveSystem_Advice"), 1, {}, {},
                                        {}, {}, "MEP", "RemoveSystem", {}, 1);
        // Any answer but 1 leaves the system, its members and the active system untouched.
        if (answer != 1) return false;
        if (discipline == Discipline::kElectrical)
            if (const RVHandle circuit = Norvaskel::FindOrCreateCircuitObject(system.FamilyType, system.Id)) {
                recording.RecordBeforeDelete(circuit);
                sdk->DeleteObject(circuit, 1);
            }
        Norvaskel::TakeMembersOutOfSystem(discipline, system, objects);
    }
    // The stored system goes last, after its members have left it.
    Norvaskel::RemoveSystem(discipline, system);
    active = MEPSystemRecord();
    return true;
}

void IMEPSystemSupport::ActivateSystemTool(int32_t& discipline) {
    // An unknown code or kNone leaves the tool name empty, and that empty name is still passed to
    // RunToolByName.
    const char* tool = "";
    switch (DisciplineFromCode(discipline).value_or(Discipline::kNone)) {
        case Discipline::kPiping:
            tool = "tz_PipeSystem Tool";
            break;
        case Discipline::kDucting:
            tool = "tz_DuctSystem Tool";
            break;
        case Discipline::kElectrical:
            tool = "tz_ElectricalSystem Tool";
            break;
        default:
            break;
    }
    Norvaskel::RunToolByName(tool);
}

// NOLINTNEXTLINE(performance-unnecessary-value-param): the interface takes the record by value.
std::vector<RVHandle> IMEPSystemSupport::GetSystemObjects(int32_t& discipline, MEPSystemRecord system) {
    // A code that names no discipline names no system, as kNone.
    return Norvaskel::SystemObjects(DisciplineFromCode(discipline).value_or(Discipline::kNone), system);
}

// NOLINTNEXTLINE(performance-unnecessary-value-param): the interface takes the record by value.
std::vector<RVHandle> IMEPSystemSupport::GetSystemMembers(int32_t& discipline, MEPSystemRecord system) {
    // Same mapping as GetSystemObjects: an unknown code asks for the members of a kNone system.
    return Norvaskel::SystemMembers(DisciplineFromCode(discipline).value_or(Discipline::kNone), system);
}

// Only checks for any text; the discipline is ignored.
bool IMEPSystemSupport::HasText(int32_t&, const TXString& text) { return !text.IsEmpty(); }

std::vector<TXString> IMEPSystemSupport::GetSystemObjectNames(int32_t& discipline) {
    const auto known = DisciplineFromCode(discipline);
    // An unknown code gets an empty list; the known ones get copies of the member lists.
    if (!known) return {};
    switch (*known) {
        case Discipline::kNone:
        case Discipline::kElectrical:
            return m_systemObjectNames;
        case Discipline::kPiping:
        case Discipline::kDucting:
            return m_mechanicalObjectNames;
    }
    return {};
}

bool IMEPSystemSupport::IsSystemObject(int32_t& discipline, RVHandle object, int32_t& kind) {
    // kind starts at -1 and is changed only for ducting, on the first listed type whose record is
    // attached.
    kind = -1;
    if (!IsParametricObject(object)) return false;
    const RVFC::RVObjects::RVObject wrapper(object);
    for (const TXString& name : GetSystemObjectNames(discipline)) {
        // Membership is decided by an attached record named after a system object type, checked in
        // list order.
        if (!wrapper.FindAttachedRecord(name)) continue;
        if (discipline == ToCode(Discipline::kDucting))
            kind = name == Kinds::AirTerminal::kName ? kAirTerminalKind : kOtherEquipmentKind;
        return true;
    }
    return false;
}

// NOLINTNEXTLINE(performance-unnecessary-value-param): the interface takes the record by value.
void IMEPSystemSupport::CheckSystem(MEPSystemRecord system) { static_cast<void>(system.IsValid()); }

void IMEPSystemSupport::ResetElectricalObjectsOnLevels(const std::vector<int32_t>& levels) {
    int32_t electrical = ToCode(Discipline::kElectrical);
    // Uses the full electrical list, which also holds the air terminal name.
    Norvaskel::ResetObjectsOnLevels(GetSystemObjectNames(electrical), levels);
}

}  // namespace RerureVidez::Objects

namespace Norvaskel {

// Members come from the indices CMEPSystemConnected reads off the system's settings format.
// Without that format nothing is changed.
void TakeMembersOutOfSystem(Discipline discipline, const MEPSystemRecord& system, const std::vector<RVHandle>&) {
    HostSDK* sdk = gSDK;
    const RVHandle anchor = GetSystemSettingsFormat(discipline, system);
    if (!anchor) return;
    const UndoScope recording;
    recording.RecordBeforeModify(anchor);
    const std::vector<int32_t> indices = RVFC::PluginSupport::CMEPSystemConnected(anchor).GetIndices();
    for (const int32_t index : indices) {
        // An index whose object no longer exists is skipped.
        const RVHandle member = sdk->GetObjectByInternalIndex(index);
        if (!member) continue;
        recording.RecordBeforeModify(member);
        // What the connector's leaving the system does: out of both
        // membership lists, no system index, no system name.
        RemoveFromSystemConnections(member, discipline, system);
        // An index now naming an object of another kind has no parameters.
        if (!IsParametricObject(member)) continue;
        RVFC::RVObjects::RVParametricObj connector(member);
        // Harmless unwritten: the system goes next, and a connector whose
        // index names no system clears it at its recalculation.
        RVFC::IgnoreWriteFailure(connector.Set(ConnectorParam::kSystemIndex, -1));
        RVFC::IgnoreWriteFailure(connector.Set(SharedParam::kSystem, ""));
    }
}

RVHandle GetGrandparentParametric(RVHandle object) {
    HostSDK* sdk = gSDK;
    // A null object gives null without asking the host.
    if (!object) return nullptr;
    const RVHandle owner = sdk->GetParentObject(sdk->GetParentObject(object));
    return owner && sdk->GetObjectTypeCode(owner) == RVObjectType::kParametric ? owner : nullptr;
}

}  // namespace Norvaskel
