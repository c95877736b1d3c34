/*
 * Extends the shared settings frame with electrical settings: circuit numbering and tick-mark
 * options, phase labels, and a load-calculation tab with five definition tables. Each table ties a
 * list control to its vector of definitions through its hooks, and four shared buttons act on the
 * table whose tab is shown. Setup loads the tables and shows the stored options, keeping a copy of
 * the settings for comparison at OK. At OK the options are read back, systems are renumbered if
 * the circuit range changed, and circuits are redrawn when only the numbers changed.
 */
#include "dialogs/settings/CElectricalSettingsDialog.h"

#include <tuple>

#include "model/circuits/CircuitLookups.h"
#include "rvfc/RVRecordFormatObj.h"
#include "rvfc/SDKLayer.h"
#include "sdk/SDKListJustify.h"
#include "settings/ElectricalNames.h"
#include "settings/FamilyTypeSettings.h"
#include "settings/SystemNumbering.h"
#include "ui/dialogs/ControlHandlers.h"
#include "ui/dialogs/DialogSizes.h"
#include "ui/dialogs/DialogTexts.h"

using namespace RVFC::RVUI;
using namespace Norvaskel;

namespace {

// These widths apply to the phase-label edits and the tick-mark order edit.
constexpr int16_t kPhaseLabelWidth = 10;
constexpr int16_t kOrderWidth = 6;

// The family-type columns this dialog adds after the frame's three.
enum FamilyTypeColumn : int32_t { kPrefixColumn = 3, kTypeColumn, kMaxComponentsColumn, kDisplayColumn };

using Norvaskel::DialogTexts::Global;
using Norvaskel::DialogTexts::Settings;

}  // namespace

// Each table is built from its list control, its vector of definitions and its hooks. The panes
// are added as child containers of the dialog.
CElectricalSettingsDialog::CElectricalSettingsDialog()
    : RVHandlerTableDialog(Discipline::kElectrical),
      m_demandFactorTable(m_demandFactorList, m_demandFactors, DemandFactorHooks()),
      m_loadClassificationTable(m_loadClassificationList, m_loadClassifications, LoadClassificationHooks()),
      m_voltageDefinitionTable(m_voltageDefinitionList, m_voltageDefinitions, VoltageDefinitionHooks()),
      m_distributionSystemTable(m_distributionSystemList, m_distributionSystems, DistributionSystemHooks()),
      m_breakerSizeTable(m_breakerSizeList, m_breakerSizes, BreakerSizeHooks()) {
    for (RVTabPaneCtrl* pane :
         {&m_loadCalculationsPane, &m_circuitsPane, &m_loadClassificationsPane, &m_demandFactorsPane,
          &m_distributionSystemsPane, &m_voltageDefinitionsPane, &m_breakerSizesPane})
        AddChildContainer(*pane);
    m_settings = &m_electricalSettings;
}

void CElectricalSettingsDialog::BuildEventHandlers(CDialogEventHandlerTable<CElectricalSettingsDialog>& table) {
    BindFrameItems(table, true);
    // The four definition-table buttons are routed to OnButtonClicked.
    for (const int32_t button : {kAddRow, kDuplicateRow, kEditRow, kRemoveRow})
        CallOnControl<&CElectricalSettingsDialog::OnButtonClicked>(table, button);
}

// ---- Layout ----

bool CElectricalSettingsDialog::CreateDialogLayout() {
    // The base layout must exist first because the own rows are placed against frame controls such
    // as m_mainTabs and m_generalPane.
    if (!CMepSettingsDialog::CreateDialogLayout() || !BuildLayout(*this, OwnLayout())) return false;
    PlaceRight(m_sizeTexts.Group(), m_fittingLinesGroup, 0, 0);
    return true;
}

LayoutTable CElectricalSettingsDialog::OwnLayout() {
    LayoutTable rows;
    m_sizeTexts.AddLayout(rows, m_generalPane);
    // The load-calculation tab: the circuit options and the definition tables.
    rows.push_back({.control = &m_loadCalculationsPane,
                    .place = PaneOf(m_mainTabs),
                    .text = Settings("LoadCalculations"),
                    .edges = kGrows});
    rows.push_back({.control = &m_loadCalculationTabs, .place = FirstIn(m_loadCalculationsPane), .edges = kGrows});
    const auto pane = [&](RVTabPaneCtrl& control, const char* key) {
        rows.push_back(
            {.control = &control, .place = PaneOf(m_loadCalculationTabs), .text = Settings(key), .edges = kGrows});
    };
    pane(m_circuitsPane, "Circuits");
    // Each definition tab gets one pane, which is filled by its list and grows with the window.
    for (const auto& [tab, list, key] :
         {std::tuple{&m_loadClassificationsPane, &m_loadClassificationList, "LoadClassifications"},
          std::tuple{&m_demandFactorsPane, &m_demandFactorList, "DemandFactors"},
          std::tuple{&m_distributionSystemsPane, &m_distributionSystemList, "DistributionSystems"},
          std::tuple{&m_voltageDefinitionsPane, &m_voltageDefinitionList, "VoltageDefinitions"},
          std::tuple{&m_breakerSizesPane, &m_breakerSizeList, "CircuitBreakerSizes"}}) {
        pane(*tab, key);
        rows.push_back({.control = list,
                        .place = FirstIn(*tab),
                        .width = DialogSizes::kDefinitionListWidth,
                        .height = DialogSizes::kDefinitionListHeight,
                        .edges = kGrows});
    }
    // One row of buttons below the sub-tabs serves all the definition tables.
    AddDefinitionButtons(rows, Below(m_loadCalculationTabs),
                         {{&m_addRow, DefinitionAction::kAdd},
                          {&m_duplicateRow, DefinitionAction::kDuplicate},
                          {&m_editRow, DefinitionAction::kEdit},
                          {&m_removeRow, DefinitionAction::kRemove}});
    AddCircuitOptionsLayout(rows);
    return rows;
}

void CElectricalSettingsDialog::AddCircuitOptionsLayout(LayoutTable& rows) {
    using DialogSizes::kCaptionWidth;
    const auto caption = [](RVStaticTextCtrl& control, const TXString& text) {
        return LayoutRow{.control = &control, .text = text, .width = kCaptionWidth};
    };
    const auto text = [](RVEditTextCtrl& control, int16_t width) {
        return LayoutRow{.control = &control, .width = width, .height = 1};
    };
    const auto wire = [](RVRightStaticTextCtrl& control, const char* key, const char* digit) {
        return LayoutRow{.control = &control, .text = Settings(key) + digit, .width = kCaptionWidth};
    };
    rows.push_back(Labelled(&m_circuitGroup, FirstIn(m_circuitsPane), Global("param_Circuit")));
    AddForm(rows, FirstIn(m_circuitGroup),
            {{caption(m_circuitRange.caption, Settings("CircuitRange")),
              Sized(&m_circuitRange, {}, DialogSizes::kFieldWidth)}});
    rows.push_back(Labelled(&m_showTickMarks, Below(m_circuitRange.caption), Settings("ShowTickmarks")));
    AddForm(rows, FirstIn(m_showTickMarks),
            {{caption(m_tickMarkOrder.caption, Settings("TickMarkOrder")), text(m_tickMarkOrder, kOrderWidth)}});
    AddStacked(
        rows, Below(m_tickMarkOrder.caption),
        {wire(m_hotWireCaption, "TickMark_HotWire", " (1)"), wire(m_neutralWireCaption, "TickMark_NeutralWire", " (2)"),
         wire(m_groundWireCaption, "TickMark_GroundWire", " (3)")});
    AddForm(rows, Below(m_groundWireCaption),
            {{caption(m_spacing.caption, Global("param_Spacing")),
              {.control = &m_spacing, .width = kCaptionWidth, .editKind = RVEditRealKind::kNumber}}});
    rows.push_back(Labelled(&m_slantedLine, Below(m_spacing.caption), Settings("SlantedLineAcrossTickMarks")));

    // The phase-label group sits to the right of the circuit group.
    rows.push_back(Labelled(&m_phaseLabelGroup, RightOf(m_circuitGroup), Settings("PhaseLabels")));
    AddForm(rows, FirstIn(m_phaseLabelGroup),
            {{caption(m_phase1.caption, Global("param_Phase1Label")), text(m_phase1, kPhaseLabelWidth)},
             {caption(m_phase2.caption, Global("param_Phase2Label")), text(m_phase2, kPhaseLabelWidth)},
             {caption(m_phase3.caption, Global("param_Phase3Label")), text(m_phase3, kPhaseLabelWidth)}});
}

// ---- Setup ----

void CElectricalSettingsDialog::OnSetup() {
    CMepSettingsDialog::OnSetup();
    // The wire captions only label the order digits (1), (2) and (3), so they are disabled.
    for (RVControl* caption :
         std::initializer_list<RVControl*>{&m_hotWireCaption, &m_neutralWireCaption, &m_groundWireCaption})
        caption->Enable(false);
    // Electrical components are not sized: no calculation tab.
    m_calculationPane.Show(false);
    m_calculationPane.Enable(false);
    // Index 0 means by family and index 1 means by family type. ReadCircuitOptions and the
    // renumbering at OK both depend on this order.
    m_circuitRange.AddItem(Settings("ByFamily"));
    m_circuitRange.AddItem(Settings("ByFamilyType"));
    SetUpTableColumns();
    m_verifyLayout.Enable(false);
    // The tables are loaded before the lists are filled.
    LoadTables();

    const ElectricalSettings& s = m_electricalSettings;
    m_phase1.SetText(s.PhaseLabels.PhaseLabel_L1);
    m_phase2.SetText(s.PhaseLabels.PhaseLabel_L2);
    m_phase3.SetText(s.PhaseLabels.PhaseLabel_L3);
    m_circuitRange.SelectIndex(s.CircuitRange);
    m_tickMarkOrder.SetText(s.TickMarkOrder);
    m_slantedLine.SetState(s.SlantedLineAcrossTickMarks);
    m_showTickMarks.SetState(s.ShowTickmarks);
    m_spacing.SetValue(s.TickMark_Spacing, RVEditRealKind::kNumber);
    // This snapshot is what OK compares against to detect a changed range or changed tick marks.
    m_shownSettings = SettingsValues(s);

    FillDemandFactorList();
    FillVoltageDefinitionList();
    FillDistributionSystemList();
    FillBreakerSizeList();
    UpdateData(true);
}

void CElectricalSettingsDialog::OnDefineDataExchange() {
    CMepSettingsDialog::OnDefineDataExchange();
    m_sizeTexts.Bind(*this, m_electricalSettings);
}

void CElectricalSettingsDialog::AddFamilyTypeColumns() {
    // The columns are added in the order of FamilyTypeColumn, 3 to 6.
    for (const auto& [key, width] : {std::pair{"CircuitPrefix", 75}, std::pair{"CircuitType", 100},
                                     std::pair{"CircuitMaxComponents", 100}, std::pair{"CircuitDisplay", 75}}) {
        const TXString title = Settings(key);
        m_familyTypeList.AddColumn(title, title, static_cast<int16_t>(width));
    }
}

void CElectricalSettingsDialog::FillFamilyTypeColumns(int32_t row, int32_t familyTypeId) {
    // Reading would make a missing settings record: a list fill must not
    // write the document, so a type without one shows empty cells.
    if (!RVFC::RVObjects::RVRecordFormatObj(TXString("FTSettings_Electrical_") + TXString::FromInteger(familyTypeId)))
        return;
    ElectricalFamilyTypeSettings settings;
    ReadElectricalFamilyTypeSettings(familyTypeId, settings);
    // Invalid settings also leave the cells empty.
    if (!settings.IsValid()) return;
    ListBrowserCell prefix = m_familyTypeList.GetCell(row, kPrefixColumn);
    prefix.SetText(settings.CircuitPrefix);
    prefix.SetJustification(RVListJustify::kCenter);
    m_familyTypeList.GetCell(row, kTypeColumn).SetText(GetCircuitTypeName(settings.CircuitType));
    ListBrowserCell maxComponents = m_familyTypeList.GetCell(row, kMaxComponentsColumn);
    // A value of 0 or less shows nothing. For example, 12 shows "12".
    maxComponents.SetText(settings.MaxComponents > 0 ? TXString::FromInteger(settings.MaxComponents) : TXString());
    maxComponents.SetJustification(RVListJustify::kRight);
    ListBrowserCell display = m_familyTypeList.GetCell(row, kDisplayColumn);
    display.SetText(settings.CreateCircuits ? TXString::LoadLocalized("Dialog", "Yes") : TXString());
    display.SetJustification(RVListJustify::kCenter);
}

// ---- Events ----

void CElectricalSettingsDialog::OnButtonClicked(int32_t itemId, RVDialogEventArgs& args) {
    // On any other main tab, the frame handles the click.
    if (m_mainTabs.GetSelectedPaneIndex() != kLoadCalculationsTab)
        return CMepSettingsDialog::OnButtonClicked(itemId, args);
    // Every id from kAddRow to kRemoveRow acts on the shown definition table.
    if (itemId >= kAddRow && itemId <= kRemoveRow) OnTableButton(itemId);
}

void CElectricalSettingsDialog::OnUpdateUI() {
    // The table buttons are updated before the frame's own UI pass.
    UpdateTableButtons();
    CMepSettingsDialog::OnUpdateUI();
}

// ---- OK ----

void CElectricalSettingsDialog::ReadCircuitOptions() {
    ElectricalSettings& s = m_electricalSettings;
    s.PhaseLabels.PhaseLabel_L1 = m_phase1.GetText();
    s.PhaseLabels.PhaseLabel_L2 = m_phase2.GetText();
    s.PhaseLabels.PhaseLabel_L3 = m_phase3.GetText();
    // With nothing chosen the stored range stays.
    const int32_t range = m_circuitRange.GetSelectedIndex();
    // An index other than 0 or 1, such as -1 when nothing is chosen, keeps the stored range.
    if (range == 0 || range == 1) s.CircuitRange = range;
    s.TickMarkOrder = m_tickMarkOrder.GetText();
    const double spacing = m_spacing.GetValue(RVEditRealKind::kNumber);
    // A spacing of 0 or less is replaced by kDefaultTickMarkSpacing.
    s.TickMark_Spacing = spacing > 0 ? spacing : kDefaultTickMarkSpacing;
    s.SlantedLineAcrossTickMarks = m_slantedLine.GetState();
    s.ShowTickmarks = m_showTickMarks.GetState();
}

void CElectricalSettingsDialog::OnDefaultButton() {
    // The bound fields are read before the circuit options, which are read straight from their
    // controls.
    UpdateData(false);
    ReadCircuitOptions();
    const bool rangeChanged = m_electricalSettings.CircuitRange != m_shownSettings.CircuitRange;
    // Numbers follow the new range, whatever else changed with it.
    if (rangeChanged) RenumberElectricalSystems(m_electricalSettings.CircuitRange == 1);
    CMepSettingsDialog::OnDefaultButton();
    // After anything other than OK, no circuit is redrawn.
    if (GetEndingResult() != RVDialogEvent::kOK) return;
    // The frame redraws every circuit once when a tick mark changed; new
    // numbers alone need the same.
    if (rangeChanged && !TickMarksChanged(m_shownSettings, m_electricalSettings)) UpdateCircuitObjects({});
}
