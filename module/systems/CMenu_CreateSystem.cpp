/*
 * Runs the create-system menu command: a new-system dialog defines a system, and the selected
 * equipment is assigned to it within one undo step. When an electrical family type caps its load
 * devices and the circuit is full, another dialog makes a further circuit for the remaining
 * objects. Objects left out are named in an alert, the last created system becomes active, and the
 * system tool can then open.
 */
#include "systems/CMenu_CreateSystem.h"

#include <algorithm>
#include <vector>

#include "core/host/ActiveLayer.h"
#include "core/host/Selection.h"
#include "core/host/StandardAlerts.h"
#include "core/host/UndoScope.h"
#include "core/records/ElectricalDeviceTypes.h"
#include "dialogs/settings/CMEPSettingsDialog_ChooseConnector.h"
#include "dialogs/settings/CMEPSettingsDialog_NewSystem.h"
#include "model/circuits/CircuitLoadDevices.h"
#include "model/equipment/EquipmentKinds.h"
#include "model/equipment/EquipmentSystems.h"
#include "rvfc/RVCOMPtr.h"
#include "rvfc/RVParametricObj.h"
#include "rvfc/SDKLayer.h"
#include "sdk/SDKUndo.h"
#include "settings/FamilyTypeSettings.h"
#include "settings/MEPSystems.h"
#include "systems/IMEPSystemSupport.h"

namespace Norvaskel {
namespace {

using RerureVidez::Objects::IMEPSystemSupport;

// Equipment counts when it has an equipment kind or an electrical device type other than none. The
// kind value itself is discarded.
bool IsSystemEquipment(RVHandle object) {
    int32_t kind = 0;
    return GetEquipmentKind(object, kind) || GetElectricalDeviceType(object) != ElectricalDeviceType::kNone;
}

// The devices of the circuit that count against its limit: the equipment
// that holds its members, each once, switches and junction boxes left out.
int32_t LoadDeviceCount(Discipline discipline, const MEPSystemRecord& system) {
    // Without the system support the count is 0, so the limit check in CreateSystemForItem never
    // trips.
    RVFC::RVCOMPtr<IMEPSystemSupport> support(IMEPSystemSupport::kID);
    if (!support) return 0;
    int32_t code = ToCode(discipline);
    std::vector<RVHandle> owners = support->GetSystemObjects(code, system);
    // Sorting and then unique drops the repeats GetSystemObjects gives, one per member connector,
    // before counting.
    std::sort(owners.begin(), owners.end());
    owners.erase(std::unique(owners.begin(), owners.end()), owners.end());
    return CountCircuitLoadDevices(owners, system.Family == kDataFamily);
}

// The parametric format name is used when the object has no name of its own.
TXString Describe(RVHandle object) {
    TXString name = gSDK->GetObjectName(object);
    if (name.IsEmpty()) name = RVFC::RVObjects::RVParametricObj(object).GetFormatName();
    return name;
}

}  // namespace

void CreateSystemForItem(int32_t item) {
    // The menu's items are the discipline codes; any other names none.
    const Discipline discipline = DisciplineFromCode(item).value_or(Discipline::kNone);
    RVFC::RVUI::CMEPSettingsDialog_NewSystem dialog(discipline, true);
    // Anything but OK (1) cancels before an undo step opens, so nothing is changed.
    if (dialog.RunDialog({}) != 1) return;
    UndoScope step = UndoScope::Begin(RVUndoEvent::kCommand, "Create System");
    MEPSystemRecord system = dialog.GetSystem();
    bool openEditor = dialog.GetOpenInSystemEditor();
    AddSystem(discipline, system);
    // The system made last; an abandoned further circuit never becomes the
    // active system.
    MEPSystemRecord active = system;

    std::vector<RVHandle> assigned;
    std::vector<RVHandle> left;
    for (RVHandle object : GetSelectedObjects()) {
        if (!IsSystemEquipment(object)) continue;
        // The system is empty when the first dialog gave an invalid one or a further circuit was
        // declined; each later object is then only listed.
        if (!system.IsValid()) {
            left.push_back(object);
            continue;
        }
        gSDK->HighlightObject(object, {});
        RefreshActiveLayerSelection();
        if (discipline == Discipline::kElectrical) {
            ElectricalFamilyTypeSettings settings;
            ReadElectricalFamilyTypeSettings(system.FamilyType, settings);
            // A MaxComponents of 0 or less means no limit. For example, with 8 and 8 load devices
            // already on the circuit, this object asks for a new circuit.
            if (settings.MaxComponents > 0 && LoadDeviceCount(discipline, system) >= settings.MaxComponents) {
                ShowCircuitFullCreateSystemAlert();
                RVFC::RVUI::CMEPSettingsDialog_NewSystem next(discipline, true);
                if (next.RunDialog({}) != 1) {
                    // The full circuit stays the active one; what is left
                    // is named to the user below.
                    gSDK->ClearHighlights();
                    left.push_back(object);
                    system = {};
                    continue;
                }
                system = next.GetSystem();
                openEditor = next.GetOpenInSystemEditor();
                AddSystem(discipline, system);
                active = system;
            }
        }
        // Recorded before the assignment so that undo restores the object's earlier system.
        step.RecordBeforeModify(object);
        if (AssignEquipmentToSystem(object, discipline, system, RVFC::RVUI::ChooseConnectorsInDialog))
            assigned.push_back(object);
        gSDK->ClearHighlights();
    }
    for (RVHandle object : assigned) gSDK->RegenerateObject(object);

    RVFC::RVCOMPtr<IMEPSystemSupport> support(IMEPSystemSupport::kID);
    if (support) {
        int32_t code = ToCode(discipline);
        // If the first dialog gave an invalid system, that record is still made active. A declined
        // further circuit leaves the full one active.
        support->SetActiveSystem(code, active);
    }
    if (!left.empty()) {
        TXString names;
        for (RVHandle object : left) names += (names.IsEmpty() ? TXString() : TXString(", ")) + Describe(object);
        gSDK->ShowInformationAlert(TXString::LoadLocalized("CreateSystem", "Alert_NotAssigned"), names, 0);
    }
    // openEditor comes from the last dialog the user confirmed.
    if (support && openEditor) {
        int32_t code = ToCode(discipline);
        support->ActivateSystemTool(code);
    }
}

}  // namespace Norvaskel
