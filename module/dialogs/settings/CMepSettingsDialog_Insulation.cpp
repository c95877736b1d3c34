// The insulation and lining lists of the settings dialog. A type is found by
// its row, which is its position in the list the dialog loaded; what a
// sub-dialog returns is written into the document at once, inside the
// dialog's undo step.
#include <type_traits>
#include <vector>

#include "dialogs/settings/CMEPSettingsDialog_NewInsulation.h"
#include "dialogs/settings/CMepSettingsDialog.h"
#include "rvfc/RVClass.h"
#include "rvfc/SDKLayer.h"
#include "settings/InsulationTypes.h"
#include "ui/dialogs/DefinitionTable.h"

namespace RVFC::RVUI {

using namespace Norvaskel;

namespace {

constexpr int32_t kClassColumn = 1;
constexpr int32_t kRoughnessColumn = 2;

TXString ClassName(int32_t classId) {
    const RVObjects::RVClass typeClass(classId);
    return classId != -1 && typeClass ? typeClass.GetName() : TXString();
}

// An edit that removed every range stores that: the store itself keeps the
// old ranges when it is handed none.
void ForgetRangesWhenNoneLeft(Discipline discipline, int32_t id, const InsulationRangeList& ranges, bool lining) {
    if (!ranges.empty()) return;
    InsulationRangeList all;
    if (!ReadInsulationRanges(discipline, all, lining)) return;
    const size_t before = all.size();
    RemoveRangesOfInsulation(all, id);
    if (all.size() != before) WriteInsulationRanges(discipline, all, lining);
}

// The store's calls for each kind of type, by overload.
void Store(Discipline discipline, InsulationRecord& record, InsulationRangeList& ranges) {
    AddInsulation(discipline, record, ranges);
}
void Store(Discipline discipline, LiningRecord& record, InsulationRangeList& ranges) {
    AddLining(discipline, record, ranges);
}
void Update(Discipline discipline, const InsulationRecord& record, InsulationRangeList& ranges) {
    UpdateInsulation(discipline, record, ranges);
}
void Update(Discipline discipline, const LiningRecord& record, InsulationRangeList& ranges) {
    UpdateLining(discipline, record, ranges);
}
void Remove(Discipline discipline, const InsulationRecord& record) { RemoveInsulation(discipline, record); }
void Remove(Discipline discipline, const LiningRecord& record) { RemoveLining(discipline, record); }
void Read(const CMEPSettingsDialog_NewInsulation& dialog, InsulationRecord& record, InsulationRangeList& ranges) {
    dialog.GetInsulation(record, ranges);
}
void Read(const CMEPSettingsDialog_NewInsulation& dialog, LiningRecord& record, InsulationRangeList& ranges) {
    dialog.GetLining(record, ranges);
}

// Shows the types, one row each, named and keyed by id; a lining also shows
// its roughness.
template <class TRecord>
void FillTypeRows(RVListBrowserCtrl& list, const std::vector<TRecord>& types) {
    list.DeleteAllRows();
    for (const TRecord& type : types) {
        const int32_t row = list.AddRow(type.Name, type.ID);
        list.GetCell(row, kClassColumn).SetText(ClassName(type.ClassId));
        if constexpr (std::is_same_v<TRecord, LiningRecord>)
            list.GetCell(row, kRoughnessColumn).SetText(gSDK->LengthToText(type.Roughness));
    }
}

// Add, Edit or Remove on an insulation or lining list, written into the
// document at once; false when nothing was done.
template <class TRecord>
bool ActOnTypes(Discipline discipline, DefinitionAction action, const RVListBrowserCtrl& list,
                const std::vector<TRecord>& types) {
    const int32_t at = SelectedEntry(list, types.size());
    if (action != DefinitionAction::kAdd && at < 0) return false;
    if (action == DefinitionAction::kRemove) {
        Remove(discipline, types[static_cast<size_t>(at)]);
        return true;
    }
    CMEPSettingsDialog_NewInsulation dialog(
        discipline, action == DefinitionAction::kAdd ? TRecord{} : types[static_cast<size_t>(at)]);
    if (dialog.RunDialog({}) != RVDialogEvent::kOK) return false;
    TRecord record;
    InsulationRangeList ranges;
    Read(dialog, record, ranges);
    if (action == DefinitionAction::kAdd) {
        Store(discipline, record, ranges);
    } else {
        Update(discipline, record, ranges);
        ForgetRangesWhenNoneLeft(discipline, record.ID, ranges, std::is_same_v<TRecord, LiningRecord>);
    }
    return true;
}

}  // namespace

void CMepSettingsDialog::FillInsulationList() {
    m_insulations = LoadInsulations(m_discipline);
    FillTypeRows(m_insulationList, m_insulations);
}

void CMepSettingsDialog::FillLiningList() {
    m_linings = LoadLinings(m_discipline);
    FillTypeRows(m_liningList, m_linings);
}

void CMepSettingsDialog::OnInsulationButton(int32_t itemId) {
    const DefinitionButtons insulation{&m_newInsulation, nullptr, &m_editInsulation, &m_removeInsulation};
    const DefinitionButtons lining{&m_newLining, nullptr, &m_editLining, &m_removeLining};
    if (const auto action = insulation.ActionOf(itemId)) {
        if (ActOnTypes(m_discipline, *action, m_insulationList, m_insulations)) FillInsulationList();
    } else if (const auto action = lining.ActionOf(itemId)) {
        if (ActOnTypes(m_discipline, *action, m_liningList, m_linings)) FillLiningList();
    }
}

}  // namespace RVFC::RVUI
