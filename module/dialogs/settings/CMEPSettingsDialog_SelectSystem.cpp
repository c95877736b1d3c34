/*
 * Chains three pull-downs: family, then the family types of that family, then the systems of that
 * family type. Changing the family refills the types and selects the first one, which refills the
 * systems; changing the type refills only the systems. The system list ends with a separator and a
 * create-new entry, and picking either runs the new-system dialog and stores the result in its own
 * undo step. The system passed in sets the starting selection when it is valid, and OK copies the
 * chosen system over it.
 */
#include "dialogs/settings/CMEPSettingsDialog_SelectSystem.h"

#include <algorithm>
#include <utility>

#include "core/host/UndoScope.h"
#include "core/records/ComponentCodes.h"
#include "dialogs/settings/CMEPSettingsDialog_NewSystem.h"
#include "model/circuits/CircuitLookups.h"
#include "sdk/SDKUndo.h"
#include "settings/FamilyTypeSettings.h"
#include "settings/FamilyTypes.h"
#include "settings/MEPSystems.h"
#include "ui/dialogs/ControlHandlers.h"
#include "ui/dialogs/DialogLayout.h"
#include "ui/dialogs/DialogTexts.h"

namespace RVFC::RVUI {

using Norvaskel::Discipline;

using namespace Norvaskel;

namespace {

// Returns null for a negative position or one past the end. No selection, the separator and the
// create-new entry therefore all map to no record.
template <class T>
const T* At(const std::vector<T>& list, int32_t position) {
    return position >= 0 && static_cast<size_t>(position) < list.size() ? &list[static_cast<size_t>(position)]
                                                                        : nullptr;
}

}  // namespace

CMEPSettingsDialog_SelectSystem::CMEPSettingsDialog_SelectSystem(Discipline discipline, MEPSystemRecord system)
    : m_discipline(discipline), m_system(std::move(system)) {
    SetSavedSettingsKey(DialogTexts::SettingsCategory("/MEPSettings"), "SelectSystem");
}

void CMEPSettingsDialog_SelectSystem::BuildEventHandlers(
    CDialogEventHandlerTable<CMEPSettingsDialog_SelectSystem>& table) {
    // The family pull-down refills the family types, the family-type pull-down refills the
    // systems, and the system pull-down may create a system.
    CallOnControl<&CMEPSettingsDialog_SelectSystem::FillFamilyTypes>(table, kFamily);
    CallOnControl<&CMEPSettingsDialog_SelectSystem::FillSystems>(table, kFamilyType);
    CallOnControl<&CMEPSettingsDialog_SelectSystem::OnSystemChosen>(table, kSystem);
}

bool CMEPSettingsDialog_SelectSystem::CreateDialogLayout() {
    return CreateOkCancelDialog(*this, SelectSystemPrompt(m_discipline), true, false) &&
           BuildForm(*this, {ChoiceLine(m_family, DialogTexts::Global("param_Family")),
                             ChoiceLine(m_familyType, DialogTexts::Global("param_FamilyType")),
                             ChoiceLine(m_systemChoice, DialogTexts::Global("param_System"))});
}

void CMEPSettingsDialog_SelectSystem::OnSetup() {
    RVDialog::OnSetup();
    m_families = ListFamilies(m_discipline);
    for (const FamilyRecord& family : m_families) m_family.AddItem(family.Name);
    const bool valid = m_system.IsValid();
    // The pull-downs read their first entry when nothing else is chosen.
    if (!m_families.empty()) m_family.SelectIndex(valid ? m_system.Family : 0);
    FillFamilyTypes();
    // For an invalid system, the first family and its first type stay selected, with the systems
    // already filled by FillFamilyTypes.
    if (!valid) return;
    const auto type = std::find_if(m_familyTypes.begin(), m_familyTypes.end(),
                                   [this](const FamilyTypeRecord& entry) { return entry.Id == m_system.FamilyType; });
    // If the system's family type is not in the list, the first type stays selected.
    if (type != m_familyTypes.end()) m_familyType.SelectIndex(static_cast<int32_t>(type - m_familyTypes.begin()));
    // Refills the systems for the type just selected; FillFamilyTypes filled them for the first
    // type.
    FillSystems();
}

const FamilyRecord* CMEPSettingsDialog_SelectSystem::SelectedFamily() const {
    return At(m_families, m_family.GetSelectedIndex());
}

const FamilyTypeRecord* CMEPSettingsDialog_SelectSystem::SelectedFamilyType() const {
    return At(m_familyTypes, m_familyType.GetSelectedIndex());
}

const MEPSystemRecord* CMEPSettingsDialog_SelectSystem::SelectedSystem() const {
    return At(m_systems, m_systemChoice.GetSelectedIndex());
}

void CMEPSettingsDialog_SelectSystem::FillFamilyTypes() {
    m_familyType.DeleteAllItems();
    const FamilyRecord* family = SelectedFamily();
    // With no family selected, the type list is empty, and so is the system list after it.
    m_familyTypes = family ? GetFamilyTypesOfFamily(m_discipline, family->Index) : std::vector<FamilyTypeRecord>();
    for (const FamilyTypeRecord& type : m_familyTypes) m_familyType.AddItem(type.Name);
    if (!m_familyTypes.empty()) m_familyType.SelectIndex(0);
    FillSystems();
}

void CMEPSettingsDialog_SelectSystem::FillSystems() {
    m_systemChoice.DeleteAllItems();
    const FamilyTypeRecord* type = SelectedFamilyType();
    m_systems = type ? GetSystemsOfFamilyType(m_discipline, type->Id) : std::vector<MEPSystemRecord>();
    // Systems are sorted by Number; equal numbers keep their loaded order.
    std::stable_sort(m_systems.begin(), m_systems.end(),
                     [](const MEPSystemRecord& a, const MEPSystemRecord& b) { return a.Number < b.Number; });
    for (size_t i = 0; i < m_systems.size(); ++i) {
        m_systemChoice.AddItem(m_systems[i].Name);
        // Preselects the starting system by Id; if it is not listed, nothing is selected.
        if (m_systems[i].Id == m_system.Id) m_systemChoice.SelectIndex(static_cast<int32_t>(i));
    }
    // The separator takes position size and create-new takes size + 1, both outside At's range.
    m_systemChoice.AddItem("-");
    m_systemChoice.AddItem(DialogTexts::Global("choice_CreateNew"));
}

void CMEPSettingsDialog_SelectSystem::OnSystemChosen() {
    // The separator counts as asking for a new system.
    if (m_systemChoice.GetSelectedIndex() >= static_cast<int32_t>(m_systems.size())) CreateSystem();
}

void CMEPSettingsDialog_SelectSystem::CreateSystem() {
    const FamilyTypeRecord* type = SelectedFamilyType();
    // Passes -1 when no family type is selected.
    CMEPSettingsDialog_NewSystem dialog(m_discipline, type ? type->Id : -1);
    if (dialog.RunDialog({}) != 1) {
        // Any result other than 1 counts as cancel. Position 0 is the first system, or the
        // separator when the list is empty, which leaves OK disabled.
        m_systemChoice.SelectIndex(0);
        return;
    }
    MEPSystemRecord made = dialog.GetSystem();
    {
        // The undo step closes at the end of this block, before the list is refilled.
        const UndoScope step = UndoScope::Begin(RVUndoEvent::kCommand, "Create System");
        AddSystem(m_discipline, made);
        if (m_discipline == Discipline::kElectrical) {
            ElectricalFamilyTypeSettings settings;
            ReadElectricalFamilyTypeSettings(made.FamilyType, settings);
            // A circuit object is created only for electrical systems whose family type settings
            // ask for one, and it is recorded in the same undo step.
            if (settings.CreateCircuits)
                if (const RVHandle circuit = CreateCircuitObject(made.Id)) step.RecordNewObject(circuit);
        }
    }
    // Reloads the systems from storage, then selects the new one by its name.
    FillSystems();
    m_systemChoice.SelectItem(made.Name);
}

void CMEPSettingsDialog_SelectSystem::OnUpdateUI() {
    RVDialog::OnUpdateUI();
    // Only a listed system can be confirmed: the separator and the new-system
    // entry stand for no system.
    EnableDefaultButton(SelectedSystem() != nullptr);
    // The system pull-down is disabled when the family has no family types.
    m_systemChoice.Enable(m_familyType.GetItemCount() > 0);
}

void CMEPSettingsDialog_SelectSystem::OnDefaultButton() {
    const MEPSystemRecord* chosen = SelectedSystem();
    // Without a listed system the dialog stays open and m_system keeps its starting value.
    if (!chosen) return;
    m_system = *chosen;
    RVDialog::OnDefaultButton();
}

}  // namespace RVFC::RVUI
