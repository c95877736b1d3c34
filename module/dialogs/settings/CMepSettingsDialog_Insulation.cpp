// The insulation and lining lists of the settings dialog. A type is found by
// its row, which is its position in the list the dialog loaded; what a
// sub-dialog returns is written into the document at once, inside the
// dialog's undo step.
#include <vector>

#include "dialogs/settings/CMEPSettingsDialog_NewInsulation.h"
#include "dialogs/settings/CMepSettingsDialog.h"
#include "rvfc/RVClass.h"
#include "rvfc/SDKLayer.h"
#include "settings/InsulationTypes.h"

namespace RVFC::RVUI {

using namespace Norvaskel;

namespace {

constexpr int32_t kClassColumn = 1;
constexpr int32_t kRoughnessColumn = 2;

TXString ClassName(int32_t classId) {
    const RVObjects::RVClass typeClass(classId);
    return classId != -1 && typeClass ? typeClass.GetName() : TXString();
}

// The one selected row of a list, when it stands for an entry; -1 otherwise.
template <class TRecord>
int32_t SelectedEntry(const RVListBrowserCtrl& list, const std::vector<TRecord>& entries) {
    if (list.GetSelectedCount() != 1) return -1;
    const int32_t row = list.GetFirstSelectedRow();
    return row >= 0 && static_cast<size_t>(row) < entries.size() ? row : -1;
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

}  // namespace

void CMepSettingsDialog::FillInsulationList() {
    m_insulationList.DeleteAllRows();
    m_insulations = LoadInsulations(m_discipline);
    for (const InsulationRecord& type : m_insulations) {
        const int32_t row = m_insulationList.AddRow(type.Name, type.ID);
        m_insulationList.GetCell(row, kClassColumn).SetText(ClassName(type.ClassId));
    }
}

void CMepSettingsDialog::FillLiningList() {
    m_liningList.DeleteAllRows();
    m_linings = LoadLinings(m_discipline);
    for (const LiningRecord& type : m_linings) {
        const int32_t row = m_liningList.AddRow(type.Name, type.ID);
        m_liningList.GetCell(row, kClassColumn).SetText(ClassName(type.ClassId));
        m_liningList.GetCell(row, kRoughnessColumn).SetText(gSDK->LengthToText(type.Roughness));
    }
}

void CMepSettingsDialog::OnInsulationButton(int32_t itemId) {
    InsulationRangeList ranges;
    switch (itemId) {
        case kNewInsulation: {
            CMEPSettingsDialog_NewInsulation dialog(m_discipline, InsulationRecord{});
            if (dialog.RunDialog({}) != 1) return;
            InsulationRecord made;
            dialog.GetInsulation(made, ranges);
            AddInsulation(m_discipline, made, ranges);
            break;
        }
        case kEditInsulation: {
            const int32_t at = SelectedEntry(m_insulationList, m_insulations);
            if (at < 0) return;
            CMEPSettingsDialog_NewInsulation dialog(m_discipline, m_insulations[size_t(at)]);
            if (dialog.RunDialog({}) != 1) return;
            InsulationRecord edited;
            dialog.GetInsulation(edited, ranges);
            UpdateInsulation(m_discipline, edited, ranges);
            ForgetRangesWhenNoneLeft(m_discipline, edited.ID, ranges, false);
            break;
        }
        case kRemoveInsulation: {
            const int32_t at = SelectedEntry(m_insulationList, m_insulations);
            if (at < 0) return;
            RemoveInsulation(m_discipline, m_insulations[size_t(at)]);
            break;
        }
        case kNewLining: {
            CMEPSettingsDialog_NewInsulation dialog(m_discipline, LiningRecord{});
            if (dialog.RunDialog({}) != 1) return;
            LiningRecord made;
            dialog.GetLining(made, ranges);
            AddLining(m_discipline, made, ranges);
            break;
        }
        case kEditLining: {
            const int32_t at = SelectedEntry(m_liningList, m_linings);
            if (at < 0) return;
            CMEPSettingsDialog_NewInsulation dialog(m_discipline, m_linings[size_t(at)]);
            if (dialog.RunDialog({}) != 1) return;
            LiningRecord edited;
            dialog.GetLining(edited, ranges);
            UpdateLining(m_discipline, edited, ranges);
            ForgetRangesWhenNoneLeft(m_discipline, edited.ID, ranges, true);
            break;
        }
        case kRemoveLining: {
            const int32_t at = SelectedEntry(m_liningList, m_linings);
            if (at < 0) return;
            RemoveLining(m_discipline, m_linings[size_t(at)]);
            break;
        }
        default:
            return;
    }
    if (itemId == kNewInsulation || itemId == kEditInsulation || itemId == kRemoveInsulation)
        FillInsulationList();
    else
        FillLiningList();
}

}  // namespace RVFC::RVUI
