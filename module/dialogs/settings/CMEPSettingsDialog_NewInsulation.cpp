#include "dialogs/settings/CMEPSettingsDialog_NewInsulation.h"

#include <vector>

#include "dialogs/settings/CMEPSettingsDialog_NewInsulationRange.h"
#include "dialogs/settings/InsulationRangeList.h"
#include "rvfc/Assert.h"
#include "rvfc/HostStrings.h"
#include "rvfc/RVClass.h"
#include "sdk/SDKDialogs.h"
#include "ui/dialogs/DialogTexts.h"

namespace RVFC::RVUI {

using namespace Norvaskel;

namespace {

constexpr int16_t kFieldWidth = 25;
constexpr int16_t kListWidth = 60;
constexpr int16_t kListHeight = 15;

LiningRecord AsLining(const InsulationRecord& insulation) {
    LiningRecord lining;
    static_cast<InsulationRecord&>(lining) = insulation;
    return lining;
}

}  // namespace

CMEPSettingsDialog_NewInsulation::CMEPSettingsDialog_NewInsulation(Discipline discipline, const LiningRecord& record,
                                                                   bool lining)
    : m_discipline(discipline), m_lining(lining) {
    if (record.IsValid()) m_record = record;
    SetSavedSettingsKey(DialogTexts::SettingsCategory("/MEPSettings"), "NewInsulation");
}

CMEPSettingsDialog_NewInsulation::CMEPSettingsDialog_NewInsulation(Discipline discipline,
                                                                   const InsulationRecord& insulation)
    : CMEPSettingsDialog_NewInsulation(discipline, AsLining(insulation), false) {}

CMEPSettingsDialog_NewInsulation::CMEPSettingsDialog_NewInsulation(Discipline discipline, const LiningRecord& lining)
    : CMEPSettingsDialog_NewInsulation(discipline, lining, true) {}

void CMEPSettingsDialog_NewInsulation::BuildEventHandlers(
    CDialogEventHandlerTable<CMEPSettingsDialog_NewInsulation>& table) {
    for (const int32_t item : {kAddRange, kEditRange, kRemoveRange})
        table[item].controlHandler = [](CMEPSettingsDialog_NewInsulation* dialog, int32_t itemId, RVDialogEventArgs&) {
            dialog->OnRangeButton(itemId);
        };
}

void CMEPSettingsDialog_NewInsulation::GetInsulation(InsulationRecord& insulation, InsulationRangeList& ranges) const {
    insulation = m_record;
    ranges = m_ranges;
}

void CMEPSettingsDialog_NewInsulation::GetLining(LiningRecord& lining, InsulationRangeList& ranges) const {
    lining = m_record;
    ranges = m_ranges;
}

bool CMEPSettingsDialog_NewInsulation::CreateDialogLayout() {
    const char* title = m_lining ? "dialog_NewLiningTitle" : "dialog_NewInsulationTitle";
    if (!CreateDialog(TXString::LoadLocalized("MEPSettings", title), DialogTexts::Ok(), DialogTexts::Cancel(), true,
                      true, true))
        return false;
    SetDefaultButtonHelpText(DialogTexts::OkHelp());
    SetCancelButtonHelpText(DialogTexts::CancelHelp());
    bool made = m_group.Create(this, {}, true) &&
                m_nameLabel.Create(this, TXString::LoadLocalized("Global", "param_Name"), kFieldWidth) &&
                m_name.Create(this, m_record.Name, kFieldWidth, 1) &&
                m_classLabel.Create(this, TXString::LoadLocalized("Global", "param_Class"), kFieldWidth) &&
                m_class.Create(this, kFieldWidth);
    // An insulation has no roughness: its row is not made at all.
    if (made && m_lining)
        made = m_roughnessLabel.Create(this, TXString::LoadLocalized("Global", "param_Roughness"), kFieldWidth) &&
               m_roughness.Create(this, m_record.Roughness, kFieldWidth, RVEditRealKind::kLength);
    made = made && m_rangeList.Create(this, kListWidth, kListHeight) &&
           m_add.Create(this, "Norvaskel/Images/Dialog/Add.png") &&
           m_edit.Create(this, "Norvaskel/Images/Dialog/Edit.png") &&
           m_remove.Create(this, "Norvaskel/Images/Dialog/Remove.png");
    if (!made) return false;
    PlaceFirst(m_group);
    m_group.PlaceFirst(m_nameLabel);
    PlaceRight(m_nameLabel, m_name, 0, 0);
    PlaceBelow(m_nameLabel, m_classLabel, 0, 0);
    PlaceRight(m_classLabel, m_class, 0, 0);
    if (m_lining) {
        PlaceBelow(m_classLabel, m_roughnessLabel, 0, 0);
        PlaceRight(m_roughnessLabel, m_roughness, 0, 0);
    }
    PlaceBelow(m_group, m_rangeList, 0, 0);
    PlaceBelow(m_rangeList, m_add, 0, 0);
    PlaceRight(m_add, m_edit, 0, 0);
    PlaceRight(m_edit, m_remove, 0, 0);
    m_add.SetHelpText(LoadHostString("Rerurevidez/Strings/2103 Misc (for GetMiscStr).rvstrings", "143"));
    m_edit.SetHelpText(TXString::LoadLocalized("Dialog", "Edit"));
    m_remove.SetHelpText(TXString::LoadLocalized("Dialog", "Remove"));
    m_rangeList.SetEdgeBinding(true, true, true, true);
    for (RVControl* button : std::vector<RVControl*>{&m_add, &m_edit, &m_remove})
        button->SetEdgeBinding(true, false, false, true);
    return true;
}

void CMEPSettingsDialog_NewInsulation::OnSetup() {
    SetupInsulationRangeColumns(m_rangeList);
    if (const RVObjects::RVClass type(m_record.ClassId); m_record.ClassId != -1 && type)
        m_class.SelectItem(type.GetName());
    m_ranges.clear();
    InsulationRangeList all;
    if (m_record.IsValid() && ReadInsulationRanges(m_discipline, all, m_lining)) {
        m_ranges = GetRangesOfInsulation(all, m_record.ID, false);
        SortRangesByStart(m_ranges);
    }
    FillInsulationRangeList(m_rangeList, m_ranges);
    RVDialog::OnSetup();
}

void CMEPSettingsDialog_NewInsulation::OnUpdateUI() {
    RVDialog::OnUpdateUI();
    EnableDefaultButton(!m_name.GetText().IsEmpty());
}

int32_t CMEPSettingsDialog_NewInsulation::SelectedRange() const {
    std::vector<uint64_t> rows;
    m_rangeList.GetSelectedRows(rows);
    if (rows.empty() || rows.back() >= m_ranges.size()) return -1;
    return static_cast<int32_t>(rows.back());
}

void CMEPSettingsDialog_NewInsulation::OnRangeButton(int32_t item) {
    const int32_t at = item == kAddRange ? -1 : SelectedRange();
    if (item == kAddRange) {
        CMEPSettingsDialog_NewInsulationRange dialog(m_ranges, InsulationRange{}, -1);
        if (dialog.RunDialog({}) == 1) {
            m_ranges.push_back(dialog.GetRange());
            SortRangesByStart(m_ranges);
        }
    } else if (at >= 0 && item == kEditRange) {
        NK_ASSERT(size_t(at) < m_ranges.size());
        CMEPSettingsDialog_NewInsulationRange dialog(m_ranges, m_ranges[size_t(at)], at);
        if (dialog.RunDialog({}) == 1) {
            m_ranges[size_t(at)] = dialog.GetRange();
            SortRangesByStart(m_ranges);
        }
    } else if (at >= 0 && item == kRemoveRange) {
        m_ranges.erase(m_ranges.begin() + at);
    }
    FillInsulationRangeList(m_rangeList, m_ranges);
}

void CMEPSettingsDialog_NewInsulation::OnDefaultButton() {
    const TXString name = m_name.GetText();
    // OK is disabled without a name; a press that comes anyway changes nothing.
    if (name.IsEmpty()) return;
    m_record.Name = name;
    if (m_lining) m_record.Roughness = m_roughness.GetValue(RVEditRealKind::kLength);
    if (const RVObjects::RVClass chosen(m_class.GetSelectedText()); chosen) m_record.ClassId = chosen.GetClassId();
    RVDialog::OnDefaultButton();
}

}  // namespace RVFC::RVUI
