// The family-type list of the settings dialog: family types under one row per
// family. Rows carry their family type's id (plus one, so that no type row
// reads as a family row's 0), and every action finds its type by that id:
// two types of one name are still two.
#include <algorithm>
#include <set>

#include "core/host/UndoScope.h"
#include "dialogs/settings/CMEPSettingsDialog_NewFamilyType.h"
#include "dialogs/settings/CMepSettingsDialog.h"
#include "model/circuits/CircuitLookups.h"
#include "model/circuits/CircuitParams.h"
#include "model/equipment/EquipmentSystems.h"
#include "model/systems/SystemConnections.h"
#include "rvfc/Assert.h"
#include "rvfc/RVClass.h"
#include "rvfc/RVObject.h"
#include "rvfc/RVParametricObj.h"
#include "rvfc/SDKLayer.h"
#include "settings/Families.h"
#include "settings/FamilyTypeSettings.h"
#include "settings/FamilyTypes.h"
#include "settings/MEPSystems.h"
#include "ui/dialogs/DialogTexts.h"

namespace RVFC::RVUI {

using namespace Norvaskel;

namespace {

constexpr int32_t kClassColumn = 1;
constexpr int32_t kMethodColumn = 2;

// The id is widened to 64 bits before the one is added, so even the largest int32 id cannot
// overflow; for example, id 0 becomes 1 and id 41 becomes 42.
int64_t RowValueOf(int32_t familyTypeId) { return int64_t{familyTypeId} + 1; }

// A type named Supply with abbreviation SA reads "Supply (SA)"; with an empty abbreviation it
// reads just "Supply".
TXString DisplayName(const FamilyTypeRecord& type) {
    return type.Abbreviation.IsEmpty() ? type.Name : type.Name + " (" + type.Abbreviation + ")";
}

// Saves the settings of its discipline that a family-type dialog edited, under the type's id.
void SaveFamilyTypeSettings(Discipline discipline, const CMEPSettingsDialog_NewFamilyType& dialog, int32_t id) {
    // Each discipline saves its own record kind, and the id is set after reading from the dialog
    // so the record is keyed by the document's type id; any other discipline saves nothing.
    switch (discipline) {
        case Discipline::kElectrical: {
            ElectricalFamilyTypeSettings settings = dialog.GetElectricalSettings();
            settings.Id = id;
            settings.Save();
            break;
        }
        case Discipline::kDucting: {
            DuctingFamilyTypeSettings settings;
            dialog.GetDuctingSettings(settings.Id);
            settings.Id = id;
            SaveDuctingFamilyTypeSettings(settings);
            break;
        }
        case Discipline::kPiping: {
            PipingFamilyTypeSettings settings;
            dialog.GetPipingSettings(settings);
            settings.Id = id;
            settings.Save();
            break;
        }
        default:
            break;
    }
}

// Deleting needs only the id, so a blank record of the discipline's kind carries it; any other
// discipline deletes nothing.
void DeleteFamilyTypeSettings(Discipline discipline, int32_t id) {
    switch (discipline) {
        case Discipline::kElectrical: {
            ElectricalFamilyTypeSettings settings;
            settings.Id = id;
            settings.Delete();
            break;
        }
        case Discipline::kDucting: {
            DuctingFamilyTypeSettings settings;
            settings.Id = id;
            DeleteDuctingFamilyTypeSettings(settings);
            break;
        }
        case Discipline::kPiping: {
            PipingFamilyTypeSettings settings;
            settings.Id = id;
            settings.Delete();
            break;
        }
        default:
            break;
    }
}

// Takes the system out of the drawing: its circuit objects (found, never
// made for the purpose), its equipment's connectors, then the system itself.
void RemoveSystemOfDeletedType(Discipline discipline, const MEPSystemRecord& system, const UndoScope& step) {
    // Circuits are matched by their system-id parameter across all circuit objects, and each is
    // recorded with the dialog's step before deletion so Cancel can bring it back.
    if (discipline == Discipline::kElectrical)
        for (const RVHandle circuit : GetAllCircuitObjects()) {
            if (RVObjects::RVParametricObj(circuit).Get(CircuitParam::kSystemID) != system.Id) continue;
            (void)step.RecordBeforeDelete(circuit);
            gSDK->DeleteObject(circuit, 1);
        }
    // An owner can appear more than once; sorting then erasing duplicates leaves each once, so its
    // connectors are removed and it is reset a single time.
    std::vector<RVHandle> owners = SystemObjects(discipline, system);
    std::sort(owners.begin(), owners.end());
    owners.erase(std::unique(owners.begin(), owners.end()), owners.end());
    for (const RVHandle owner : owners) {
        // One that keeps the index names a system that is gone, which reads as none.
        RVFC::IgnoreWriteFailure(RemoveEquipmentFromSystem(owner, discipline, system));
        RVObjects::RVObject(owner).ResetObject();
    }
    // The system record goes last, once no circuit or connector in the drawing still refers to it.
    RemoveSystem(discipline, system);
}

}  // namespace

void CMepSettingsDialog::FillFamilyTypeList() {
    // Reloaded from the document on every fill, so a change a button made shows at once.
    m_familyTypes = LoadFamilyTypes(m_discipline);
    const int32_t dialog = GetHostDialogID();
    // The families the user had opened stay open.
    std::set<int32_t> openFamilies;
    // The open families are read from the old rows before they go; a family row carries no type
    // id, so its family is taken from the row just below it, its first type.
    for (int32_t row = 0; row < m_familyTypeList.GetRowCount(); ++row) {
        if (!gSDK->ListBrowserIsContainerRow(dialog, kFamilyTypes, row)) continue;
        if (!gSDK->ListBrowserIsRowExpanded(dialog, kFamilyTypes, row)) continue;
        const int64_t child = m_familyTypeList.GetRowUserValue(row + 1);
        for (const FamilyTypeRecord& type : m_familyTypes)
            if (RowValueOf(type.Id) == child) openFamilies.insert(type.Family);
    }
    // Expanded families are collapsed from the bottom up, so collapsing one never shifts the
    // indexes of the rows still to be checked above it.
    for (int32_t row = m_familyTypeList.GetRowCount() - 1; row >= 0; --row)
        if (gSDK->ListBrowserIsContainerRow(dialog, kFamilyTypes, row) &&
            gSDK->ListBrowserIsRowExpanded(dialog, kFamilyTypes, row))
            gSDK->ListBrowserCollapseRow(dialog, kFamilyTypes, row);
    m_familyTypeList.DeleteAllRows();
    // Only type rows are added; the family rows the loops below look for come from the
    // hierarchical display switched on next.
    for (const FamilyTypeRecord& type : m_familyTypes)
        m_familyTypeList.AddRow(GetFamilyName(m_discipline, type.Family) + "-" + DisplayName(type),
                                RowValueOf(type.Id));
    m_familyTypeList.EnableHierarchicalDisplay(true);

    m_familyOpenStates.clear();
    // Every family is expanded first so its first type sits at row + 1 and can be read, then
    // closed again unless it was open before; a new family starts closed, and m_familyOpenStates
    // gets one flag per family in list order.
    for (int32_t row = 0; row < m_familyTypeList.GetRowCount(); ++row) {
        if (!gSDK->ListBrowserIsContainerRow(dialog, kFamilyTypes, row)) continue;
        gSDK->ListBrowserExpandRow(dialog, kFamilyTypes, row);
        const FamilyTypeRecord* first = FamilyTypeOfRow(row + 1);
        const bool open = first && openFamilies.count(first->Family);
        if (!open) gSDK->ListBrowserCollapseRow(dialog, kFamilyTypes, row);
        m_familyOpenStates.push_back(open);
    }
    // Filled after the open states settle, since only the rows shown then get cells.
    FillFamilyTypeCells();
}

const FamilyTypeRecord* CMepSettingsDialog::FamilyTypeOfRow(int32_t row) const {
    // Out-of-range rows, such as -1 when nothing is selected, give null rather than reading a row.
    if (row < 0 || row >= m_familyTypeList.GetRowCount()) return nullptr;
    if (gSDK->ListBrowserIsContainerRow(GetHostDialogID(), kFamilyTypes, row)) return nullptr;
    const int64_t value = m_familyTypeList.GetRowUserValue(row);
    const auto found = std::find_if(m_familyTypes.begin(), m_familyTypes.end(),
                                    [&](const FamilyTypeRecord& type) { return RowValueOf(type.Id) == value; });
    return found == m_familyTypes.end() ? nullptr : &*found;
}

void CMepSettingsDialog::FillFamilyTypeCells() {
    for (int32_t row = 0; row < m_familyTypeList.GetRowCount(); ++row) {
        const FamilyTypeRecord* type = FamilyTypeOfRow(row);
        if (!type) continue;
        TXString className;
        RVRGBColor classColour;
        const RVObjects::RVClass typeClass(type->ClassIndex);
        // A class index of -1 means none, and an index whose class no longer resolves is treated
        // the same, leaving the cell blank; the colour is set only when the class's pen colour can
        // be read.
        const bool hasClass = type->ClassIndex != -1 && typeClass;
        if (hasClass) className = typeClass.GetName();
        ListBrowserCell classCell = m_familyTypeList.GetCell(row, kClassColumn);
        classCell.SetText(className);
        if (hasClass && typeClass.GetPenForeColor(classColour)) classCell.SetTextColor(classColour);
        // The first loaded method the type names wins; with no match the cell shows the localized
        // None.
        TXString method = DialogTexts::Global("choice_None");
        for (const SizingMethodInfo& candidate : m_calculationMethods)
            if (NamesCalculationMethod(type->CalculationMethod, candidate)) {
                method = candidate.Name;
                break;
            }
        m_familyTypeList.GetCell(row, kMethodColumn).SetText(method);
        // The discipline's own cells follow the frame's, keyed by the type's id rather than its
        // name.
        FillFamilyTypeColumns(row, type->Id);
    }
}

int32_t CMepSettingsDialog::GetSelectedFamilyTypeIndex() const {
    const FamilyTypeRecord* type = FamilyTypeOfRow(m_familyTypeList.GetFirstSelectedRow());
    // FamilyTypeOfRow points into m_familyTypes, so the pointer difference is the index: a pointer
    // to the third element gives 2.
    return type ? static_cast<int32_t>(type - m_familyTypes.data()) : -1;
}

void CMepSettingsDialog::OnFamilyTypeListEvent(RVListBrowserEventArgs& args) {
    int32_t kind = 0, row = -1, column = -1;
    // Only cell clicks matter, and a click on a type row does nothing; a click on a family row
    // toggles it open or closed.
    if (!args.GetEventInfo(kind, row, column) || kind != RVListEvent::kCellClicked) return;
    const int32_t dialog = GetHostDialogID();
    if (!gSDK->ListBrowserIsContainerRow(dialog, kFamilyTypes, row)) return;
    if (gSDK->ListBrowserIsRowExpanded(dialog, kFamilyTypes, row))
        gSDK->ListBrowserCollapseRow(dialog, kFamilyTypes, row);
    else
        gSDK->ListBrowserExpandRow(dialog, kFamilyTypes, row);
    // The rows now shown get their cells.
    FillFamilyTypeCells();
}

void CMepSettingsDialog::OnFamilyTypeButton(int32_t itemId) {
    const int32_t at = GetSelectedFamilyTypeIndex();
    NK_ASSERT(at < static_cast<int32_t>(m_familyTypes.size()));
    if (itemId == kNewFamilyType) {
        // A new type starts from a blank record; unless the dialog returns 1, nothing is written
        // and the list is not refilled.
        CMEPSettingsDialog_NewFamilyType dialog(m_discipline, m_calculationMethods, FamilyTypeRecord{});
        if (dialog.RunDialog({}) != 1) return;
        FamilyTypeRecord made = dialog.GetFamilyType();
        AddFamilyType(m_discipline, made);
        // AddFamilyType gives the record its id; an id still -1 means nothing was added, so no
        // settings are saved and the list is left as it is.
        if (made.Id == -1) return;
        SaveFamilyTypeSettings(m_discipline, dialog, made.Id);
    } else if (at >= 0 && itemId == kEditFamilyType) {
        CMEPSettingsDialog_NewFamilyType dialog(m_discipline, m_calculationMethods, m_familyTypes[size_t(at)]);
        if (dialog.RunDialog({}) != 1) return;
        const FamilyTypeRecord edited = dialog.GetFamilyType();
        UpdateFamilyType(m_discipline, edited);
        SaveFamilyTypeSettings(m_discipline, dialog, edited.Id);
        // An id edited twice in one run is pushed twice.
        if (m_discipline == Discipline::kElectrical) m_changedFamilyTypeIds.push_back(edited.Id);
    } else if (at >= 0 && itemId == kRemoveFamilyType) {
        // When the user declines, the list keeps its rows and selection.
        if (!RemoveFamilyType(m_familyTypes[size_t(at)])) return;
    } else {
        // Edit and remove with no selected type, and any id not handled above, end here without a
        // refill.
        return;
    }
    // Refilled from the document after each change; the families the user had open stay open.
    FillFamilyTypeList();
}

bool CMepSettingsDialog::RemoveFamilyType(const FamilyTypeRecord& type) {
    // Recorded with the dialog's own step, which Cancel takes back; a step of
    // its own would end the dialog's.
    const UndoScope step;
    // Gathered before the question, because only a type that has systems is asked about.
    const MEPSystemList systems = GetSystemsOfFamilyType(m_discipline, type.Id);
    // The question says that the type's systems go with it; without systems
    // there is nothing to ask.
    if (!systems.empty() &&
        gSDK->AskQuestion(TXString::LoadLocalized("MEPSystem", "Alert_RemoveFamilyType_Title"),
                          TXString::LoadLocalized("MEPSystem", "Alert_RemoveFamilyType_Advice"), 1, {}, {}) != 1)
        return false;
    // Every system is removed within this one step, so the deletions join the dialog's undo run.
    for (const MEPSystemRecord& system : systems) RemoveSystemOfDeletedType(m_discipline, system, step);
    // Blanked, not removed: the ids of the others stay valid.
    ClearFamilyType(m_discipline, type);
    // Settings are deleted by id after the type is blanked, so nothing keyed by that id is left
    // behind.
    DeleteFamilyTypeSettings(m_discipline, type.Id);
    return true;
}

}  // namespace RVFC::RVUI
