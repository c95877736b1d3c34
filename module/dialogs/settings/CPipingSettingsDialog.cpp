/*
 * The piping version of the MEP settings dialog. It adds the fluids and floor-heating panes, lays
 * out the label prefix, suffix and diameter-symbol check box, and fills the family-type columns
 * with each type's fluid, temperature and degree of filling. Button and pull-down events first do
 * the piping work, then pass on to CMepSettingsDialog. Setup loads fluids and correction factors
 * before the base setup runs. On OK the bound fields and units go into m_pipingSettings before the
 * base OK, and the correction-factor file is rewritten only when m_correctionFactorsChanged is
 * set.
 */
#include "dialogs/settings/CPipingSettingsDialog.h"

#include <algorithm>

#include "core/host/Units.h"
#include "core/kinds/Annotation.h"
#include "rvfc/SDKLayer.h"
#include "sdk/SDKListJustify.h"
#include "settings/FamilyTypeSettings.h"
#include "ui/dialogs/ControlHandlers.h"
#include "ui/dialogs/DialogSizes.h"
#include "ui/dialogs/DialogTexts.h"

using namespace RVFC::RVUI;
using namespace Norvaskel;

namespace {

using Norvaskel::DialogSizes::kCaptionWidth;
using Norvaskel::DialogSizes::kFieldWidth;
// Converted values are shown whole, not cut to a number of decimals.
constexpr int32_t kUncut = -1;
// The percent unit: the stored fraction times 100.
constexpr int32_t kPercent = 0;

using Norvaskel::DialogTexts::Settings;

}  // namespace

CPipingSettingsDialog::CPipingSettingsDialog() : RVHandlerTableDialog(Discipline::kPiping) {
    AddChildContainer(m_fluidsPane);
    AddChildContainer(m_floorHeatingPane);
    // The base reaches this dialog's settings through m_settings, which is pointed at
    // m_pipingSettings, the same object the bindings and m_units use.
    m_settings = &m_pipingSettings;
}

// Each fluid and correction-factor button is sent to OnButtonClicked, and each listed pull-down to
// OnPullDownChanged. The prefix and suffix fields are sent to OnEditTextChanged.
void CPipingSettingsDialog::BuildEventHandlers(CDialogEventHandlerTable<CPipingSettingsDialog>& table) {
    BindFrameItems(table, false);
    const auto button = [](CPipingSettingsDialog* dialog, int32_t itemId, RVDialogEventArgs& args) {
        dialog->OnButtonClicked(itemId, args);
    };
    const auto pullDown = [](CPipingSettingsDialog* dialog, int32_t itemId, RVDialogEventArgs& args) {
        dialog->OnPullDownChanged(itemId, args);
    };
    for (const int32_t item : {kAddFluid, kEditFluid, kRemoveFluid, kAddFluidRow, kEditFluidRow, kRemoveFluidRow,
                               kAddCorrectionFactor, kEditCorrectionFactor, kRemoveCorrectionFactor})
        table[item].controlHandler = button;
    // int32_t{kFluids} gives the braced list a single element type with the plain numbers, which
    // the range-for over an initializer list needs.
    for (const int32_t item : {155, 157, 161, 163, 178, 191, int32_t{kFluids}}) table[item].controlHandler = pullDown;
    for (const int32_t item : {kPrefix, kSuffix}) CallOnControl<&CPipingSettingsDialog::OnEditTextChanged>(table, item);
}

// ---- Layout ----

bool CPipingSettingsDialog::CreateDialogLayout() {
    // The base layout must succeed first; a failure stops the piping layout.
    if (!CMepSettingsDialog::CreateDialogLayout()) return false;
    // The diameter check box is placed below the suffix caption, so that caption must be laid out
    // in the same table; AddForm adds it below.
    LayoutTable rows{
        {.control = &m_labelGroup, .place = FirstIn(m_generalPane), .text = Kinds::MEPLabel::kName},
        {.control = &m_diameterSymbol,
         .place = Below(m_suffix.caption),
         .text = Settings("dialog_CB_ShowDiameterSymbol")},
    };
    AddForm(rows, FirstIn(m_labelGroup),
            {{{.control = &m_prefix.caption, .text = Settings("dialog_ST_RoundPipeSizePrefix"), .width = kCaptionWidth},
              {.control = &m_prefix, .width = kFieldWidth, .height = 1}},
             {{.control = &m_suffix.caption, .text = Settings("dialog_ST_RoundPipeSizeSuffix"), .width = kCaptionWidth},
              {.control = &m_suffix, .width = kFieldWidth, .height = 1}}});
    AddFluidLayout(rows);
    // The units pane is created before BuildLayout. PlaceRight and placing the units run only when
    // both succeed.
    if (!m_units.Create(this) || !BuildLayout(*this, rows)) return false;
    PlaceRight(m_labelGroup, m_fittingLinesGroup, 0, 0);
    m_units.Place(*this, m_unitsPane);
    return true;
}

// ---- Setup ----

void CPipingSettingsDialog::OnSetup() {
    // The family-type list the frame fills names fluids and their rows.
    m_fluids = LoadFluids();
    // Fluids and correction factors are loaded before the base setup, because
    // FillFamilyTypeColumns looks fluids up by their Index while the family-type list is filled.
    m_correctionFactors = LoadCorrectionFactors();
    // The flag starts cleared, so an OK without a correction-factor edit leaves the file
    // untouched.
    m_correctionFactorsChanged = false;
    CMepSettingsDialog::OnSetup();
    m_verifyLayout.Show(false);
    m_units.Fill(m_pipingSettings);
    SetUpFluidColumns();
    FillFluidChoices(-1);
    FillCorrectionFactorList();
    UpdateData(true);
    // The previews, and the temperatures of the fluid rows and the family
    // types in the unit now shown.
    RVDialogEventArgs args(this, 0, 0);
    // The handlers are called with empty arguments, as if each of these pull-downs had just
    // changed.
    for (const int32_t item : {155, 161, 178, 191}) OnPullDownChanged(item, args);
}

void CPipingSettingsDialog::OnDefineDataExchange() {
    CMepSettingsDialog::OnDefineDataExchange();
    AddTextBinding(kPrefix, &m_pipingSettings.RoundPipeSizePrefix);
    AddTextBinding(kSuffix, &m_pipingSettings.RoundPipeSizeSuffix);
    AddCheckBinding(kDiameterSymbol, &m_pipingSettings.ShowDiameterSymbol);
}

// ---- Family-type columns ----

void CPipingSettingsDialog::AddFamilyTypeColumns() {
    // Each column's title is the global text for its key, passed as both arguments of AddColumn,
    // with the paired width.
    for (const auto& [key, width] :
         {std::pair{"Fluid", 150}, std::pair{"param_Temperature", 100}, std::pair{"param_DegreeOfFilling", 100}}) {
        const TXString title = DialogTexts::Global(key);
        m_familyTypeList.AddColumn(title, title, static_cast<int16_t>(width));
    }
}

void CPipingSettingsDialog::FillFamilyTypeColumns(int32_t row, int32_t familyTypeId) {
    PipingFamilyTypeSettings settings;
    ReadPipingFamilyTypeSettings(familyTypeId, settings);
    // Invalid settings, or a fluid index of -1, leave every cell of the row empty. Otherwise the
    // fluid and temperature cells are set only when the fluid is found and its data is valid,
    // while the filling cell is always set.
    if (!settings.IsValid() || settings.FluidIndex == -1) return;
    const auto fluid = std::find_if(m_fluids.begin(), m_fluids.end(),
                                    [&](const Fluid& candidate) { return candidate.Index == settings.FluidIndex; });
    if (fluid != m_fluids.end()) {
        SetCell(m_familyTypeList, row, kFluidColumn, fluid->Name, RVListJustify::kLeft);
        const FluidData data = FindFluidData(fluid->Data, settings.FluidDataIndex);
        if (data.IsValid()) {
            // The temperature is shown in the unit chosen in the units pane, which is why a change
            // of the temperature pull-down refills this list.
            const int32_t unit = ShownTemperatureUnit();
            SetCell(m_familyTypeList, row, kTemperatureColumn,
                    NumberWithMark(ConvertTemperatureFromBase(unit, data.Temperature, kUncut),
                                   GetTemperatureUnitMark(unit)),
                    RVListJustify::kRight);
        }
    }
    // With kPercent, a stored DegreeOfFilling of 0.8 is shown as 80 followed by the percent mark.
    SetCell(m_familyTypeList, row, kFillingColumn,
            NumberWithMark(ConvertPercentFromBase(kPercent, settings.DegreeOfFilling, kUncut),
                           GetPercentUnitMark(kPercent)),
            RVListJustify::kRight);
}

int32_t CPipingSettingsDialog::ShownTemperatureUnit() const {
    return m_units.ChosenTemperatureUnit(m_pipingSettings.Unit_Temperature);
}

void CPipingSettingsDialog::SetCell(const RVListBrowserCtrl& list, int32_t row, int32_t column, const TXString& text,
                                    int64_t justify) {
    ListBrowserCell cell = list.GetCell(row, column);
    cell.SetText(text);
    cell.SetOption(RVListJustify::kCellOption, justify);
}

TXString CPipingSettingsDialog::NumberWithMark(double value, const TXString& mark) {
    TXString text;
    gSDK->NumberToText(RVNumberFormat::kPlain, 0, 0, value, text);
    // The text is the number, one space, then the unit mark.
    return text + " " + mark;
}

// ---- Events ----

void CPipingSettingsDialog::OnButtonClicked(int32_t itemId, RVDialogEventArgs& args) {
    // Every click is offered to the fluid handler, then the correction-factor handler, then the
    // base, in that order.
    OnFluidButton(itemId);
    OnCorrectionFactorButton(itemId);
    CMepSettingsDialog::OnButtonClicked(itemId, args);
}

void CPipingSettingsDialog::OnPullDownChanged(int32_t itemId, RVDialogEventArgs& args) {
    // The units pane handles the change first, so ShownTemperatureUnit already returns the new
    // unit when the fluid rows and family types are refilled below.
    m_units.OnPullDownChanged(itemId);
    if (itemId == kFluids) RefreshFluidDataList();
    if (itemId == kPipingUnitsTabIds.temperature.first) {
        RefreshFluidDataList();
        FillFamilyTypeList();
    }
    CMepSettingsDialog::OnPullDownChanged(itemId, args);
}

void CPipingSettingsDialog::OnUpdateUI() {
    UpdateFluidControls();
    CMepSettingsDialog::OnUpdateUI();
}

// ---- OK ----

void CPipingSettingsDialog::OnDefaultButton() {
    // The bound fields are current: the platform moves them after every event.
    UpdateData(false);
    // The units are written after UpdateData and before the base OK, so the base receives
    // m_pipingSettings with both fields and units current.
    m_units.Write(m_pipingSettings);
    CMepSettingsDialog::OnDefaultButton();
}

bool CPipingSettingsDialog::KeepDisciplineFiles(Norvaskel::FilesBackup& backup) {
    // No backup is needed when the factors are unchanged; otherwise the result of backing up their
    // files decides.
    return !m_correctionFactorsChanged || Norvaskel::KeepCorrectionFactorFiles(backup);
}

bool CPipingSettingsDialog::StoreDisciplineFiles() {
    // The shared file is rewritten only for a change: a plain OK leaves rows
    // the file holds and the list does not show (factors of 0 and below,
    // rows without a name) where they are.
    if (!m_correctionFactorsChanged) return true;
    // When saving fails, an alert is shown, false is returned and the flag stays set.
    if (!SaveCorrectionFactors(m_correctionFactors)) {
        gSDK->ShowErrorAlert(Settings("Alert_CorrectionFactorsNotSaved_Title"),
                             Settings("Alert_CorrectionFactorsNotSaved_Advice"));
        return false;
    }
    // After a successful save the flag is cleared and the list is refilled from
    // m_correctionFactors.
    m_correctionFactorsChanged = false;
    FillCorrectionFactorList();
    return true;
}
