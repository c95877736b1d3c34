#include "dialogs/settings/CElectricalSettingsDialog.h"

#include "model/circuits/CircuitLookups.h"
#include "rvfc/RVRecordFormatObj.h"
#include "rvfc/SDKLayer.h"
#include "sdk/SDKListJustify.h"
#include "settings/ElectricalNames.h"
#include "settings/FamilyTypeSettings.h"
#include "settings/SystemNumbering.h"

using namespace RVFC::RVUI;
using namespace Norvaskel;

namespace {

constexpr int16_t kCaptionWidth = 30;
constexpr int16_t kFieldWidth = 25;
constexpr int16_t kPhaseLabelWidth = 10;
constexpr int16_t kOrderWidth = 6;
constexpr const char* kAddImage = "Norvaskel/Images/Dialog/Add.png";
constexpr const char* kDuplicateImage = "Norvaskel/Images/Dialog/Duplicate.png";
constexpr const char* kEditImage = "Norvaskel/Images/Dialog/Edit.png";
constexpr const char* kRemoveImage = "Norvaskel/Images/Dialog/Remove.png";

// The family-type columns this dialog adds after the frame's three.
enum FamilyTypeColumn : int32_t { kPrefixColumn = 3, kTypeColumn, kMaxComponentsColumn, kDisplayColumn };

TXString Settings(const char* key) { return TXString::LoadLocalized("MEPSettings", key); }
TXString Global(const char* key) { return TXString::LoadLocalized("Global", key); }

}  // namespace

CElectricalSettingsDialog::CElectricalSettingsDialog() : RVHandlerTableDialog(Discipline::kElectrical) {
    for (RVTabPaneCtrl* pane :
         {&m_loadCalculationsPane, &m_circuitsPane, &m_loadClassificationsPane, &m_demandFactorsPane,
          &m_distributionSystemsPane, &m_voltageDefinitionsPane, &m_breakerSizesPane})
        AddChildContainer(*pane);
    m_settings = &m_electricalSettings;
}

void CElectricalSettingsDialog::BuildEventHandlers(CDialogEventHandlerTable<CElectricalSettingsDialog>& table) {
    BindFrameItems(table, true);
    for (const int32_t button : {kAddRow, kDuplicateRow, kEditRow, kRemoveRow})
        table[button].controlHandler = [](CElectricalSettingsDialog* dialog, int32_t itemId, RVDialogEventArgs& args) {
            dialog->OnButtonClicked(itemId, args);
        };
}

// ---- Layout ----

bool CElectricalSettingsDialog::CreateDialogLayout() {
    if (!CMepSettingsDialog::CreateDialogLayout() || !CreateOwnControls()) return false;
    PlaceOwnControls();
    for (RVControl* grows : std::initializer_list<RVControl*>{
             &m_loadCalculationsPane, &m_circuitsPane, &m_loadClassificationsPane, &m_demandFactorsPane,
             &m_distributionSystemsPane, &m_voltageDefinitionsPane, &m_breakerSizesPane, &m_loadCalculationTabs,
             &m_demandFactorList, &m_loadClassificationList, &m_distributionSystemList, &m_voltageDefinitionList,
             &m_breakerSizeList})
        grows->SetEdgeBinding(true, true, true, true);
    for (RVControl* button : std::initializer_list<RVControl*>{&m_addRow, &m_duplicateRow, &m_editRow, &m_removeRow})
        button->SetEdgeBinding(true, false, false, true);
    return true;
}

bool CElectricalSettingsDialog::CreateOwnControls() {
    const auto caption = [this](RVStaticTextCtrl& control, const TXString& text, int16_t width = kCaptionWidth) {
        return control.Create(this, text, width);
    };
    const auto edit = [this](RVEditTextCtrl& control, int16_t width) { return control.Create(this, {}, width, 1); };
    const auto pane = [this](RVTabPaneCtrl& control, const char* key) {
        return control.Create(this, Settings(key), true);
    };
    const auto list = [this](RVListBrowserCtrl& control) { return control.Create(this, 130, 15); };
    const auto wire = [this](RVRightStaticTextCtrl& control, const char* key, const char* digit) {
        return control.Create(this, Settings(key) + digit, kCaptionWidth);
    };
    return m_labelGroup.Create(this, "NK_MEPLabel", true) &&
           caption(m_rectPrefixCaption, Settings("dialog_ST_RectDuctSizePrefix")) && edit(m_rectPrefix, kFieldWidth) &&
           caption(m_rectSeparatorCaption, Settings("dialog_ST_RectDuctSizeSeparator")) &&
           edit(m_rectSeparator, kFieldWidth) &&
           caption(m_rectSuffixCaption, Settings("dialog_ST_RectDuctSizeSuffix")) && edit(m_rectSuffix, kFieldWidth) &&
           caption(m_roundPrefixCaption, Settings("dialog_ST_RoundDuctSizePrefix")) &&
           edit(m_roundPrefix, kFieldWidth) &&
           caption(m_roundSuffixCaption, Settings("dialog_ST_RoundDuctSizeSuffix")) &&
           edit(m_roundSuffix, kFieldWidth) && pane(m_circuitsPane, "Circuits") &&
           pane(m_loadCalculationsPane, "LoadCalculations") && m_loadCalculationTabs.Create(this) &&
           pane(m_demandFactorsPane, "DemandFactors") && list(m_demandFactorList) &&
           pane(m_loadClassificationsPane, "LoadClassifications") && list(m_loadClassificationList) &&
           pane(m_distributionSystemsPane, "DistributionSystems") && list(m_distributionSystemList) &&
           pane(m_voltageDefinitionsPane, "VoltageDefinitions") && list(m_voltageDefinitionList) &&
           pane(m_breakerSizesPane, "CircuitBreakerSizes") && list(m_breakerSizeList) &&
           m_addRow.Create(this, kAddImage) && m_duplicateRow.Create(this, kDuplicateImage) &&
           m_editRow.Create(this, kEditImage) && m_removeRow.Create(this, kRemoveImage) &&
           m_phaseLabelGroup.Create(this, Settings("PhaseLabels"), true) &&
           caption(m_phase1Caption, Global("param_Phase1Label")) && edit(m_phase1, kPhaseLabelWidth) &&
           caption(m_phase2Caption, Global("param_Phase2Label")) && edit(m_phase2, kPhaseLabelWidth) &&
           caption(m_phase3Caption, Global("param_Phase3Label")) && edit(m_phase3, kPhaseLabelWidth) &&
           m_circuitGroup.Create(this, Global("param_Circuit"), true) &&
           caption(m_circuitRangeCaption, Settings("CircuitRange")) && m_circuitRange.Create(this, kFieldWidth) &&
           m_showTickMarks.Create(this, Settings("ShowTickmarks"), true) &&
           caption(m_tickMarkOrderCaption, Settings("TickMarkOrder")) && edit(m_tickMarkOrder, kOrderWidth) &&
           m_slantedLine.Create(this, Settings("SlantedLineAcrossTickMarks")) &&
           wire(m_hotWireCaption, "TickMark_HotWire", " (1)") &&
           wire(m_neutralWireCaption, "TickMark_NeutralWire", " (2)") &&
           wire(m_groundWireCaption, "TickMark_GroundWire", " (3)") &&
           caption(m_spacingCaption, Global("param_Spacing")) &&
           m_spacing.Create(this, 0, kCaptionWidth, RVEditRealKind::kNumber);
}

void CElectricalSettingsDialog::PlaceOwnControls() {
    m_generalPane.PlaceFirst(m_labelGroup);
    PlaceRight(m_labelGroup, m_fittingLinesGroup, 0, 0);
    m_labelGroup.PlaceFirst(m_rectPrefixCaption);
    PlaceRight(m_rectPrefixCaption, m_rectPrefix, 0, 0);
    const std::pair<RVStaticTextCtrl*, RVEditTextCtrl*> sizeTexts[] = {{&m_rectSeparatorCaption, &m_rectSeparator},
                                                                       {&m_rectSuffixCaption, &m_rectSuffix},
                                                                       {&m_roundPrefixCaption, &m_roundPrefix},
                                                                       {&m_roundSuffixCaption, &m_roundSuffix}};
    RVStaticTextCtrl* above = &m_rectPrefixCaption;
    for (const auto& [caption, field] : sizeTexts) {
        PlaceBelow(*above, *caption, 0, 0);
        PlaceRight(*caption, *field, 0, 0);
        above = caption;
    }

    m_mainTabs.AddPane(m_loadCalculationsPane);
    m_loadCalculationsPane.PlaceFirst(m_loadCalculationTabs);
    for (RVTabPaneCtrl* inner : {&m_circuitsPane, &m_loadClassificationsPane, &m_demandFactorsPane,
                                 &m_distributionSystemsPane, &m_voltageDefinitionsPane, &m_breakerSizesPane})
        m_loadCalculationTabs.AddPane(*inner);
    m_loadClassificationsPane.PlaceFirst(m_loadClassificationList);
    m_demandFactorsPane.PlaceFirst(m_demandFactorList);
    m_distributionSystemsPane.PlaceFirst(m_distributionSystemList);
    m_voltageDefinitionsPane.PlaceFirst(m_voltageDefinitionList);
    m_breakerSizesPane.PlaceFirst(m_breakerSizeList);
    PlaceBelow(m_loadCalculationTabs, m_addRow, 0, 0);
    PlaceRight(m_addRow, m_duplicateRow, 0, 0);
    PlaceRight(m_duplicateRow, m_editRow, 0, 0);
    PlaceRight(m_editRow, m_removeRow, 0, 0);

    m_circuitsPane.PlaceFirst(m_circuitGroup);
    PlaceRight(m_circuitGroup, m_phaseLabelGroup, 0, 0);
    m_circuitGroup.PlaceFirst(m_circuitRangeCaption);
    PlaceRight(m_circuitRangeCaption, m_circuitRange, 0, 0);
    PlaceBelow(m_circuitRangeCaption, m_showTickMarks, 0, 0);
    m_showTickMarks.PlaceFirst(m_tickMarkOrderCaption);
    PlaceRight(m_tickMarkOrderCaption, m_tickMarkOrder, 0, 0);
    PlaceBelow(m_tickMarkOrderCaption, m_hotWireCaption, 0, 0);
    PlaceBelow(m_hotWireCaption, m_neutralWireCaption, 0, 0);
    PlaceBelow(m_neutralWireCaption, m_groundWireCaption, 0, 0);
    PlaceBelow(m_groundWireCaption, m_spacingCaption, 0, 0);
    PlaceRight(m_spacingCaption, m_spacing, 0, 0);
    PlaceBelow(m_spacingCaption, m_slantedLine, 0, 0);
    m_phaseLabelGroup.PlaceFirst(m_phase1Caption);
    PlaceRight(m_phase1Caption, m_phase1, 0, 0);
    PlaceBelow(m_phase1Caption, m_phase2Caption, 0, 0);
    PlaceRight(m_phase2Caption, m_phase2, 0, 0);
    PlaceBelow(m_phase2Caption, m_phase3Caption, 0, 0);
    PlaceRight(m_phase3Caption, m_phase3, 0, 0);
}

// ---- Setup ----

void CElectricalSettingsDialog::OnSetup() {
    CMepSettingsDialog::OnSetup();
    for (RVControl* caption :
         std::initializer_list<RVControl*>{&m_hotWireCaption, &m_neutralWireCaption, &m_groundWireCaption})
        caption->Enable(false);
    // Electrical components are not sized: no calculation tab.
    m_calculationPane.Show(false);
    m_calculationPane.Enable(false);
    m_circuitRange.AddItem(Settings("ByFamily"));
    m_circuitRange.AddItem(Settings("ByFamilyType"));
    SetUpTableColumns();
    m_verifyLayout.Enable(false);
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
    m_shownSettings = SettingsValues(s);

    FillDemandFactorList();
    FillVoltageDefinitionList();
    FillDistributionSystemList();
    FillBreakerSizeList();
    UpdateData(true);
}

void CElectricalSettingsDialog::OnDefineDataExchange() {
    CMepSettingsDialog::OnDefineDataExchange();
    AddTextBinding(kRectPrefix, &m_electricalSettings.RectDuctSizePrefix);
    AddTextBinding(kRectSeparator, &m_electricalSettings.RectDuctSizeSeparator);
    AddTextBinding(kRectSuffix, &m_electricalSettings.RectDuctSizeSuffix);
    AddTextBinding(kRoundPrefix, &m_electricalSettings.RoundDuctSizePrefix);
    AddTextBinding(kRoundSuffix, &m_electricalSettings.RoundDuctSizeSuffix);
}

void CElectricalSettingsDialog::AddFamilyTypeColumns() {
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
    if (!settings.IsValid()) return;
    ListBrowserCell prefix = m_familyTypeList.GetCell(row, kPrefixColumn);
    prefix.SetText(settings.CircuitPrefix);
    prefix.SetJustification(RVListJustify::kCenter);
    m_familyTypeList.GetCell(row, kTypeColumn).SetText(GetCircuitTypeName(settings.CircuitType));
    ListBrowserCell maxComponents = m_familyTypeList.GetCell(row, kMaxComponentsColumn);
    maxComponents.SetText(settings.MaxComponents > 0 ? TXString::FromInteger(settings.MaxComponents) : TXString());
    maxComponents.SetJustification(RVListJustify::kRight);
    ListBrowserCell display = m_familyTypeList.GetCell(row, kDisplayColumn);
    display.SetText(settings.CreateCircuits ? TXString::LoadLocalized("Dialog", "Yes") : TXString());
    display.SetJustification(RVListJustify::kCenter);
}

// ---- Events ----

void CElectricalSettingsDialog::OnButtonClicked(int32_t itemId, RVDialogEventArgs& args) {
    if (m_mainTabs.GetSelectedPaneIndex() != kLoadCalculationsTab)
        return CMepSettingsDialog::OnButtonClicked(itemId, args);
    if (itemId >= kAddRow && itemId <= kRemoveRow) OnTableButton(itemId);
}

void CElectricalSettingsDialog::OnUpdateUI() {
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
    if (range == 0 || range == 1) s.CircuitRange = range;
    s.TickMarkOrder = m_tickMarkOrder.GetText();
    const double spacing = m_spacing.GetValue(RVEditRealKind::kNumber);
    s.TickMark_Spacing = spacing > 0 ? spacing : kDefaultTickMarkSpacing;
    s.SlantedLineAcrossTickMarks = m_slantedLine.GetState();
    s.ShowTickmarks = m_showTickMarks.GetState();
}

void CElectricalSettingsDialog::OnDefaultButton() {
    UpdateData(false);
    ReadCircuitOptions();
    const bool rangeChanged = m_electricalSettings.CircuitRange != m_shownSettings.CircuitRange;
    // Numbers follow the new range, whatever else changed with it.
    if (rangeChanged) RenumberElectricalSystems(m_electricalSettings.CircuitRange == 1);
    CMepSettingsDialog::OnDefaultButton();
    if (GetEndingResult() != RVDialogEvent::kOK) return;
    // The frame redraws every circuit once when a tick mark changed; new
    // numbers alone need the same.
    if (rangeChanged && !TickMarksChanged(m_shownSettings, m_electricalSettings)) UpdateCircuitObjects({});
}
