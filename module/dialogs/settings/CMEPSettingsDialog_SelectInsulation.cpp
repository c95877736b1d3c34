/*
 * Works in one of two modes chosen by m_lining, using either the lining list or the insulation
 * list. The type pull-down lists those names, then a divider, then a new-type entry, so only
 * positions below TypeCount are types. Choosing a type loads the thickness saved for it, reloads
 * its ranges and, if one fits the material size, puts that range's thickness in the field instead.
 * OK stores the chosen position, thickness and range flag and saves the thickness for that type;
 * the getters then read the record at that position. FillTypeList must run before FillRangeList,
 * which reads the selected position.
 */
#include "dialogs/settings/CMEPSettingsDialog_SelectInsulation.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "core/host/NameTables.h"
#include "dialogs/settings/CMEPSettingsDialog_NewInsulation.h"
#include "dialogs/settings/InsulationRangeList.h"
#include "rvfc/Assert.h"
#include "rvfc/SDKLayer.h"
#include "sdk/SDKDialogs.h"
#include "sdk/SDKNumbers.h"
#include "ui/dialogs/ControlHandlers.h"
#include "ui/dialogs/DialogLayout.h"
#include "ui/dialogs/DialogTexts.h"

namespace Norvaskel {
namespace {

// LoadRememberedThickness puts a saved value into the field only when its magnitude reaches this;
// a smaller value is still returned to the caller.
constexpr double kLeastRemembered = 0.001;
const TXString kThicknessKey = "Thickness";

using Norvaskel::DialogTexts::Global;

// Produces the plain-number text that LoadRememberedThickness later parses with the same format.
TXString LengthText(double value) {
    TXString text;
    gSDK->NumberToText(RVNumberFormat::kPlain, 0, 0, value, text);
    return text;
}

}  // namespace

CMEPSettingsDialog_SelectInsulation::CMEPSettingsDialog_SelectInsulation(Discipline discipline, double materialSize,
                                                                         bool lining, bool byRange)
    : m_discipline(discipline), m_lining(lining), m_materialSize(materialSize), m_byRange(byRange) {
    SetSavedSettingsKey(DialogTexts::SettingsCategory("/MEPSettings"), "SelectInsulation");
}

void CMEPSettingsDialog_SelectInsulation::BuildEventHandlers(
    RVFC::RVUI::CDialogEventHandlerTable<CMEPSettingsDialog_SelectInsulation>& table) {
    // Choosing in the type pull-down either reloads thickness and ranges or creates a type.
    CallOnControl<&CMEPSettingsDialog_SelectInsulation::OnTypeChosen>(table, kType);
    // Toggling the box, on or off, reapplies the fitting range's thickness to the field.
    CallOnControl<&CMEPSettingsDialog_SelectInsulation::ApplyRangeForMaterialSize>(table, kByRange);
}

// The outputs are written before the check, so the caller always gets thickness and flag. The
// record is empty in lining mode or when no type was confirmed, since m_chosen then stays at -1.
InsulationRecord CMEPSettingsDialog_SelectInsulation::GetSelectedInsulation(double& thickness, bool& byRange) const {
    thickness = m_thickness;
    byRange = m_byRange;
    if (m_lining || !IsType(static_cast<int32_t>(m_chosen))) return {};
    return m_insulations[static_cast<size_t>(m_chosen)];
}

LiningRecord CMEPSettingsDialog_SelectInsulation::GetSelectedLining(double& thickness, bool& byRange) const {
    thickness = m_thickness;
    byRange = m_byRange;
    if (!m_lining || !IsType(static_cast<int32_t>(m_chosen))) return {};
    return m_linings[static_cast<size_t>(m_chosen)];
}

int32_t CMEPSettingsDialog_SelectInsulation::TypeCount() const {
    return static_cast<int32_t>(m_lining ? m_linings.size() : m_insulations.size());
}

bool CMEPSettingsDialog_SelectInsulation::CreateDialogLayout() {
    using namespace RVFC::RVUI;
    const TXString title = TXString::LoadLocalized("ManageInsulation", m_lining ? "AddLining" : "AddInsulation");
    if (!CreateOkCancelDialog(*this, title, true, true)) return false;
    // The range list sits below the group, and it is the only row given kGrows edges.
    LayoutTable rows{
        {.control = &m_group, .place = First()},
        {.control = &m_ranges, .place = Below(m_group), .width = 60, .height = 15, .edges = kGrows},
    };
    AddForm(rows, FirstIn(m_group),
            {ChoiceLine(m_type, Global("param_Type")),
             NumberLine(m_materialSizeField, Global("param_MaterialSize"), m_materialSize, RVEditRealKind::kLength),
             NumberLine(m_thicknessField, Global("param_Thickness"), 0, RVEditRealKind::kLength)});
    // The check box is added after the form so it can be placed below the thickness field.
    rows.push_back(
        {.control = &m_byRangeBox, .place = Below(m_thicknessField), .text = Global("param_ThicknessByRange")});
    return BuildLayout(*this, rows);
}

// The category is made of the settings category, the discipline name, the mode folder and the
// type's name. Each type of each discipline therefore keeps its own thickness, and a type with a
// different name reads a different entry.
TXString CMEPSettingsDialog_SelectInsulation::RememberedCategory(int32_t entry) const {
    NK_ASSERT(IsType(entry));
    const TXString name =
        m_lining ? m_linings[static_cast<size_t>(entry)].Name : m_insulations[static_cast<size_t>(entry)].Name;
    return DialogTexts::SettingsCategory("/MEPSettings/") + GetDisciplineName(m_discipline) +
           (m_lining ? "/Lining/" : "/Insulation/") + name;
}

// Returns 0 when the selection is not a type, when nothing was saved, or when the saved text does
// not parse.
double CMEPSettingsDialog_SelectInsulation::LoadRememberedThickness() {
    const int32_t entry = m_type.GetSelectedIndex();
    if (!IsType(entry)) return 0;
    TXString text;
    if (!gSDK->ReadSavedSetting(RememberedCategory(entry), kThicknessKey, text)) return 0;
    double value = 0;
    if (!gSDK->TextToNumber(RVNumberFormat::kPlain, text, value)) return 0;
    // For example, a saved 0.0005 leaves the field untouched but is still returned.
    if (std::abs(value) >= kLeastRemembered) m_thicknessField.SetValue(value, RVEditRealKind::kLength);
    return value;
}

// Uses m_chosen, which is set only by OnDefaultButton; before that it is -1 and nothing is
// written.
void CMEPSettingsDialog_SelectInsulation::SaveRememberedThickness() const {
    if (!IsType(static_cast<int32_t>(m_chosen))) return;
    gSDK->WriteSavedSetting(RememberedCategory(static_cast<int32_t>(m_chosen)), kThicknessKey, LengthText(m_thickness));
}

// With -1 the first type is selected; otherwise the type with a matching ID is selected. If no ID
// matches, this loop selects nothing.
void CMEPSettingsDialog_SelectInsulation::FillTypeList(int32_t selectId) {
    m_type.DeleteAllItems();
    // The list is reloaded from settings each time, so a type created a moment ago appears.
    if (m_lining)
        m_linings = LoadLinings(m_discipline);
    else
        m_insulations = LoadInsulations(m_discipline);
    for (int32_t i = 0; i < TypeCount(); ++i) {
        const InsulationRecord& type =
            m_lining ? static_cast<const InsulationRecord&>(m_linings[size_t(i)]) : m_insulations[size_t(i)];
        m_type.AddItem(type.Name);
        if (selectId == -1 ? i == 0 : type.ID == selectId) m_type.SelectIndex(i);
    }
    // The divider and the new-type entry take positions TypeCount and TypeCount + 1, which IsType
    // excludes.
    m_type.AddItem("-");
    m_type.AddItem(DialogTexts::Settings(m_lining ? "dialog_NewLiningTitle" : "dialog_NewInsulationTitle"));
    // The field takes the returned value even when it is below kLeastRemembered, and 0 when
    // nothing was saved.
    m_thicknessField.SetValue(LoadRememberedThickness(), RVEditRealKind::kLength);
}

void CMEPSettingsDialog_SelectInsulation::FillRangeList() {
    // All ranges of the discipline and mode are read again on every call; the result of the read
    // is not checked.
    m_allRanges.clear();
    (void)ReadInsulationRanges(m_discipline, m_allRanges, m_lining);
    m_ranges.DeleteAllRows();
    m_typeRanges.clear();
    const int32_t entry = m_type.GetSelectedIndex();
    // With no selection the list stays empty and the thickness is left alone.
    if (entry < 0) return;
    // On the divider or the new-type entry no ranges are kept, so the browser is emptied and the
    // by-range box is disabled.
    if (IsType(entry)) {
        const int32_t id = m_lining ? m_linings[size_t(entry)].ID : m_insulations[size_t(entry)].ID;
        m_typeRanges = GetRangesOfInsulation(m_allRanges, id, false);
        // ApplyRangeForMaterialSize relies on this ascending order to stop at the first range that
        // starts too high.
        SortRangesByStart(m_typeRanges);
    }
    FillInsulationRangeList(m_ranges, m_typeRanges);
    ApplyRangeForMaterialSize();
}

// Takes the last range whose start is at most the material size. For example, with starts 0, 50
// and 100 and a material size of 80, the range at 50 wins. A size below every start, or having no
// ranges, leaves the field unchanged.
void CMEPSettingsDialog_SelectInsulation::ApplyRangeForMaterialSize() {
    const InsulationRange* fitting = nullptr;
    for (const InsulationRange& range : m_typeRanges) {
        if (range.StartingFrom > m_materialSize) break;
        fitting = &range;
    }
    if (fitting) m_thicknessField.SetValue(fitting->Thickness, RVEditRealKind::kLength);
}

void CMEPSettingsDialog_SelectInsulation::OnSetup() {
    RVDialog::OnSetup();
    // The columns are set up before any rows are filled.
    SetupInsulationRangeColumns(m_ranges);
    FillTypeList(-1);
    FillRangeList();
    // The material size is shown for reference only, as the value passed to the constructor.
    m_materialSizeField.caption.Enable(false);
    m_materialSizeField.Enable(false);
    m_byRangeBox.SetState(m_byRange);
}

void CMEPSettingsDialog_SelectInsulation::OnTypeChosen() {
    const int32_t entry = m_type.GetSelectedIndex();
    if (IsType(entry)) {
        (void)LoadRememberedThickness();
        FillRangeList();
        return;
    }
    // The divider changes nothing; the last entry creates a type.
    if (entry + 1 != m_type.GetItemCount()) return;
    // An empty result means nothing was created. The pull-down then stays on the new-type entry,
    // so OK stays disabled.
    const std::optional<int32_t> id = RVFC::RVUI::AddInsulationType(m_discipline, m_lining);
    if (!id) return;
    // Reloading with the new ID selects the type just created.
    FillTypeList(*id);
    FillRangeList();
}

void CMEPSettingsDialog_SelectInsulation::OnUpdateUI() {
    RVDialog::OnUpdateUI();
    const bool haveRanges = !m_typeRanges.empty();
    // Only a type can be applied: the divider and the new-type entry would
    // write an empty type onto every selected object.
    EnableDefaultButton(IsType(m_type.GetSelectedIndex()));
    m_byRangeBox.Enable(haveRanges);
    // The thickness can be edited unless the box is checked and the type has ranges.
    m_thicknessField.Enable(!(m_byRangeBox.GetState() && haveRanges));
}

void CMEPSettingsDialog_SelectInsulation::OnDefaultButton() {
    // OK is disabled off a type; a press that comes anyway changes nothing.
    if (!IsType(m_type.GetSelectedIndex())) return;
    m_byRange = m_byRangeBox.GetState();
    // The getters index the loaded list with this position.
    m_chosen = m_type.GetSelectedIndex();
    m_thickness = m_thicknessField.GetValue(RVEditRealKind::kLength);
    // The thickness is saved under the chosen type before the dialog closes.
    SaveRememberedThickness();
    RVDialog::OnDefaultButton();
}

}  // namespace Norvaskel
