/*
 * Creates or edits one insulation or lining record of a discipline together with its size ranges.
 * Both kinds are held as a LiningRecord, an insulation being copied into its base part, and
 * m_lining selects the title, the roughness row and which ranges are read. OnSetup loads a stored
 * record's ranges, the range buttons edit m_ranges through the range dialog and keep it sorted,
 * and OnDefaultButton writes name, roughness and class into m_record. AddInsulationType runs the
 * dialog for a new record and stores the result.
 */
#include "dialogs/settings/CMEPSettingsDialog_NewInsulation.h"

#include <vector>

#include "dialogs/settings/CMEPSettingsDialog_NewInsulationRange.h"
#include "dialogs/settings/InsulationRangeList.h"
#include "rvfc/Assert.h"
#include "rvfc/HostStrings.h"
#include "rvfc/RVClass.h"
#include "sdk/SDKDialogs.h"
#include "ui/dialogs/ControlHandlers.h"
#include "ui/dialogs/DefinitionTable.h"
#include "ui/dialogs/DialogLayout.h"
#include "ui/dialogs/DialogSizes.h"
#include "ui/dialogs/DialogTexts.h"

namespace RVFC::RVUI {

using namespace Norvaskel;

namespace {

using Norvaskel::DialogSizes::kFieldWidth;
constexpr int16_t kListWidth = 60;
constexpr int16_t kListHeight = 15;

LiningRecord AsLining(const InsulationRecord& insulation) {
    LiningRecord lining;
    // Only the InsulationRecord part is assigned; the lining's own fields, such as the roughness,
    // keep their defaults.
    static_cast<InsulationRecord&>(lining) = insulation;
    return lining;
}

template <class TRecord>
std::optional<int32_t> AddType(Discipline discipline,
                               void (CMEPSettingsDialog_NewInsulation::*read)(TRecord&, InsulationRangeList&) const,
                               bool (*store)(Discipline, TRecord&, InsulationRangeList&)) {
    // Opened with a default record, so the dialog treats it as new and loads no ranges.
    CMEPSettingsDialog_NewInsulation dialog(discipline, TRecord{});
    // A cancelled dialog stores nothing and yields no id.
    if (dialog.RunDialog({}) != RVDialogEvent::kOK) return std::nullopt;
    TRecord record;
    InsulationRangeList ranges;
    (dialog.*read)(record, ranges);
    store(discipline, record, ranges);
    // Returns the id the record holds after the store call, which receives it by reference.
    return record.ID;
}

}  // namespace

CMEPSettingsDialog_NewInsulation::CMEPSettingsDialog_NewInsulation(Discipline discipline, const LiningRecord& record,
                                                                   bool lining)
    : m_discipline(discipline), m_lining(lining) {
    // An invalid record keeps the default m_record, and OnSetup then starts with no ranges.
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
    // The three buttons share one handler, which tells them apart by item id.
    for (const int32_t item : {kAddRange, kEditRange, kRemoveRange})
        CallOnControl<&CMEPSettingsDialog_NewInsulation::OnRangeButton>(table, item);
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
    if (!CreateOkCancelDialog(*this, DialogTexts::Settings(title), true, true)) return false;
    const auto caption = [](RVStaticTextCtrl& control, const char* key) {
        return LayoutRow{.control = &control, .text = DialogTexts::Global(key), .width = kFieldWidth};
    };
    LayoutTable rows{{.control = &m_group, .place = First()}};
    AddForm(rows, FirstIn(m_group),
            {{caption(m_name.caption, "param_Name"),
              {.control = &m_name, .text = m_record.Name, .width = kFieldWidth, .height = 1}},
             {caption(m_classLabel, "param_Class"), {.control = &m_class, .width = kFieldWidth}}});
    // An insulation has no roughness: its row is not made at all.
    if (m_lining)
        AddForm(rows, Below(m_classLabel),
                {{caption(m_roughness.caption, "param_Roughness"),
                  {.control = &m_roughness, .width = kFieldWidth, .value = m_record.Roughness}}});
    rows.push_back({.control = &m_rangeList,
                    .place = Below(m_group),
                    .width = kListWidth,
                    .height = kListHeight,
                    .edges = kGrows});
    AddDefinitionButtons(rows, Below(m_rangeList),
                         {{&m_add, DefinitionAction::kAdd,
                           LoadHostString("Rerurevidez/Strings/2103 Misc (for GetMiscStr).rvstrings", "143")},
                          {&m_edit, DefinitionAction::kEdit, TXString::LoadLocalized("Dialog", "Edit")},
                          {&m_remove, DefinitionAction::kRemove, TXString::LoadLocalized("Dialog", "Remove")}});
    return BuildLayout(*this, rows);
}

void CMEPSettingsDialog_NewInsulation::OnSetup() {
    SetupInsulationRangeColumns(m_rangeList);
    if (const RVObjects::RVClass type(m_record.ClassId); m_record.ClassId != -1 && type)
        m_class.SelectItem(type.GetName());
    m_ranges.clear();
    InsulationRangeList all;
    // Ranges are read only for a stored record and then filtered to those of its id; if reading
    // fails the list stays empty.
    if (m_record.IsValid() && ReadInsulationRanges(m_discipline, all, m_lining)) {
        m_ranges = GetRangesOfInsulation(all, m_record.ID, false);
        // Sorted by start so the list rows and m_ranges share one order, which SelectedRange
        // relies on.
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
    // Takes the last selected row: with rows 1 and 3 selected it returns 3; no selection or a row
    // beyond m_ranges gives -1.
    if (rows.empty() || rows.back() >= m_ranges.size()) return -1;
    return static_cast<int32_t>(rows.back());
}

void CMEPSettingsDialog_NewInsulation::OnRangeButton(int32_t item) {
    // Add needs no selection; edit and remove do nothing without one, though the list is still
    // refilled.
    const int32_t at = item == kAddRange ? -1 : SelectedRange();
    if (item == kAddRange) {
        // A new range goes in with position -1; the range dialog also gets the current ranges.
        CMEPSettingsDialog_NewInsulationRange dialog(m_ranges, InsulationRange{}, -1);
        if (dialog.RunDialog({}) == 1) {
            m_ranges.push_back(dialog.GetRange());
            // Re-sorted after add and edit so positions stay in start order.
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
    // Refilled after every button so the list rows match m_ranges again.
    FillInsulationRangeList(m_rangeList, m_ranges);
}

void CMEPSettingsDialog_NewInsulation::OnDefaultButton() {
    const TXString name = m_name.GetText();
    // OK is disabled without a name; a press that comes anyway changes nothing.
    if (name.IsEmpty()) return;
    m_record.Name = name;
    // Only a lining has a roughness field, read as a length.
    if (m_lining) m_record.Roughness = m_roughness.GetValue(RVEditRealKind::kLength);
    // When the chosen class is not valid the record keeps its previous class.
    if (const RVObjects::RVClass chosen(m_class.GetSelectedText()); chosen) m_record.ClassId = chosen.GetClassId();
    RVDialog::OnDefaultButton();
}

std::optional<int32_t> AddInsulationType(Discipline discipline, bool lining) {
    // The record type decides which getter reads the dialog and which function stores the result.
    if (lining) return AddType<LiningRecord>(discipline, &CMEPSettingsDialog_NewInsulation::GetLining, &AddLining);
    return AddType<InsulationRecord>(discipline, &CMEPSettingsDialog_NewInsulation::GetInsulation, &AddInsulation);
}

}  // namespace RVFC::RVUI
