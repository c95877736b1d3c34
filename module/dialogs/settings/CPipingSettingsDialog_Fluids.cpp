// The fluids and floor-heating tabs of the piping settings dialog: the
// fluid choice with its property rows, and the correction-factor list.
#include <algorithm>

#include "core/host/Units.h"
#include "dialogs/settings/CMEPSettingsDialog_NewCorrectionFactor.h"
#include "dialogs/settings/CMEPSettingsDialog_NewFluid.h"
#include "dialogs/settings/CMEPSettingsDialog_NewFluidData.h"
#include "dialogs/settings/CPipingSettingsDialog.h"
#include "rvfc/HostStrings.h"
#include "rvfc/SDKLayer.h"
#include "sdk/SDKListJustify.h"
#include "ui/dialogs/DefinitionTable.h"
#include "ui/dialogs/DialogSizes.h"
#include "ui/dialogs/DialogTexts.h"

using namespace RVFC::RVUI;
using namespace Norvaskel;

namespace {

// Host strings file holding the help text shared by all three Add buttons; AddFluidLayout reads
// the entry by its key.
constexpr const char* kMiscStrings = "Rerurevidez/Strings/2103 Misc (for GetMiscStr).rvstrings";
// The fixed units of the stored density (kg/m³) and of viscosity's time (s).
constexpr int32_t kKilogram = 0;
constexpr int32_t kCubicMetre = 7;
constexpr int32_t kSecond = 0;
constexpr int32_t kUncut = -1;
// The fluid pull-down's first choice, which stands for no fluid.
constexpr const char* kNoFluid = "-";
// One width for all six columns of the fluid-row and correction-factor lists.
constexpr int32_t kListColumnWidth = 150;

using Norvaskel::DialogTexts::Global;
using Norvaskel::DialogTexts::Settings;

}  // namespace

// ---- Layout ----

void CPipingSettingsDialog::AddFluidLayout(LayoutTable& rows) {
    // Loaded once and shared by the button rows of all three lists: fluids, fluid rows and
    // correction factors.
    const TXString addHelp = RVFC::LoadHostString(kMiscStrings, "143");
    const TXString editHelp = TXString::LoadLocalized("Dialog", "Edit");
    const TXString removeHelp = TXString::LoadLocalized("Dialog", "Remove");
    // Add, Edit and Remove, each with its help text.
    const auto buttons = [&](LayoutPlace first, RVImageButtonCtrl& add, RVImageButtonCtrl& edit,
                             RVImageButtonCtrl& remove, std::optional<EdgeBinding> edges) {
        AddDefinitionButtons(rows, first,
                             {{&add, DefinitionAction::kAdd, addHelp},
                              {&edit, DefinitionAction::kEdit, editHelp},
                              {&remove, DefinitionAction::kRemove, removeHelp}},
                             edges);
    };
    // Both panes become tabs of the frame's main tab control. The floor-heating pane holds its own
    // tab control, and the correction factors are added to it as a tab.
    rows.insert(
        rows.end(),
        {
            {.control = &m_fluidsPane,
             .place = PaneOf(m_mainTabs),
             .text = Settings("dialog_ST_Fluids"),
             .edges = kGrows},
            {.control = &m_floorHeatingPane,
             .place = PaneOf(m_mainTabs),
             .text = Settings("FloorHeating"),
             .edges = kGrows},
            {.control = &m_floorHeatingTabs, .place = FirstIn(m_floorHeatingPane)},
            {.control = &m_correctionFactorsPane,
             .place = PaneOf(m_floorHeatingTabs),
             .text = Settings("CorrectionFactors")},
            {.control = &m_correctionFactorList, .place = FirstIn(m_correctionFactorsPane), .width = 80, .height = 15},
        });
    // The correction-factor buttons get no edge binding, because their list is not laid out to
    // grow with the dialog.
    buttons(Below(m_correctionFactorList), m_addCorrectionFactor, m_editCorrectionFactor, m_removeCorrectionFactor,
            std::nullopt);
    rows.insert(rows.end(),
                {
                    {.control = &m_fluidGroup, .place = FirstIn(m_fluidsPane), .text = Settings("dialog_ST_Fluids")},
                    {.control = &m_fluidChoices, .place = FirstIn(m_fluidGroup), .width = DialogSizes::kFieldWidth},
                });
    buttons(RightOf(m_fluidChoices), m_addFluid, m_editFluid, m_removeFluid, std::nullopt);
    rows.insert(
        rows.end(),
        {
            {.control = &m_fluidRowsGroup, .place = Below(m_fluidGroup), .edges = kGrows},
            {.control = &m_fluidRows, .place = FirstIn(m_fluidRowsGroup), .width = 80, .height = 15, .edges = kGrows},
        });
    // The fluid-row list grows with the dialog, so its buttons are bound to the bottom left to
    // stay below it.
    buttons(Below(m_fluidRows), m_addFluidRow, m_editFluidRow, m_removeFluidRow, kBottomLeft);
}

// Columns are added in the order the fills write them. Fluid rows: 0 temperature, 1 viscosity, 2
// density. Correction factors: 0 name, 1 description, 2 factor. Each pair is the localised title
// key and the width key.
void CPipingSettingsDialog::SetUpFluidColumns() {
    for (const auto& [title, widthKey] :
         {std::pair{"param_Temperature", "Temperature"}, std::pair{"param_DynamicViscosity", "DynamicViscosity"},
          std::pair{"param_Density", "Density"}})
        m_fluidRows.AddColumn(Global(title), widthKey, kListColumnWidth);
    for (const auto& [title, widthKey] :
         {std::pair{"param_Name", "Name"}, std::pair{"param_Description", "Description"},
          std::pair{"param_Factor", "Factor"}})
        m_correctionFactorList.AddColumn(Global(title), widthKey, kListColumnWidth);
    // Rows stand for entries by position or id, in the order they were added.
    for (RVListBrowserCtrl* list : {&m_fluidRows, &m_correctionFactorList}) {
        // Sorting stays off because SelectedCorrectionFactor takes a row number as a vector
        // position, and fluid rows keep the order of the fluid's Data.
        list->EnableSorting(false);
        list->SetOption(939, 1);
    }
}

// ---- Fills ----

std::optional<size_t> CPipingSettingsDialog::GetSelectedFluidPosition() const {
    // Choice 0 is "-"; choice n stands for fluid n - 1.
    const int32_t choice = m_fluidChoices.GetSelectedIndex();
    // Example with three fluids: choice 3 gives position 2, while choice 4 or a negative choice
    // gives none.
    if (choice < 1 || static_cast<size_t>(choice) > m_fluids.size()) return std::nullopt;
    return static_cast<size_t>(choice - 1);
}

// m_fluids is reloaded from the document on every fill, so whatever a fluid action wrote shows up
// here. Example: fluids with indexes 4, 7 and 9 and a fluidIndex of 7 give chosen 2, the entry
// after "-".
void CPipingSettingsDialog::FillFluidChoices(int32_t fluidIndex) {
    m_fluidChoices.DeleteAllItems();
    m_fluidChoices.AddItem(kNoFluid);
    m_fluids = LoadFluids();
    int32_t chosen = 0;
    for (size_t i = 0; i < m_fluids.size(); ++i) {
        m_fluidChoices.AddItem(m_fluids[i].Name);
        // Checking for -1 keeps a fluid whose own index is -1 from being chosen when none is asked
        // for.
        if (fluidIndex != -1 && m_fluids[i].Index == fluidIndex) chosen = static_cast<int32_t>(i) + 1;
    }
    // Without the fluid asked for, the pull-down shows "-" rather than
    // whatever the host would keep.
    m_fluidChoices.SelectIndex(chosen);
    RefreshFluidDataList();
}

// Rebuilds the rows from the working copy m_fluids, not from the document; the list is left empty
// when no fluid is chosen.
void CPipingSettingsDialog::RefreshFluidDataList() {
    m_fluidRows.DeleteAllRows();
    const std::optional<size_t> position = GetSelectedFluidPosition();
    if (!position) return;
    // Temperatures are shown in whatever unit the units tab shows at the moment of this call.
    const int32_t temperatureUnit = ShownTemperatureUnit();
    const TXString temperatureMark = GetTemperatureUnitMark(temperatureUnit);
    // The pressure unit as stored: a choice on the units tab counts from OK on.
    const int32_t pressureUnit = m_pipingSettings.Unit_Pressure;
    // The viscosity mark is built from the stored pressure unit and seconds, and the values are
    // converted as pressures in that same unit.
    const TXString viscosityMark = GetViscosityUnitMark(pressureUnit, kSecond);
    // Density is never converted: it is printed as stored, with the fixed kilogram-per-cubic-metre
    // mark.
    const TXString densityMark = GetDensityUnitMark(kKilogram, kCubicMetre);
    for (const FluidData& data : m_fluids[*position].Data) {
        // Each row carries its row id, so an action finds its row by id.
        const int32_t row = m_fluidRows.AddRow({}, data.Index);
        // A negative row number means no row was added, so its cells are not written.
        if (row < 0) continue;
        SetCell(m_fluidRows, row, 0,
                NumberWithMark(ConvertTemperatureFromBase(temperatureUnit, data.Temperature, kUncut), temperatureMark),
                RVListJustify::kRight);
        SetCell(m_fluidRows, row, 1,
                NumberWithMark(ConvertPressureFromBase(pressureUnit, data.DynamicViscosity, kUncut), viscosityMark),
                RVListJustify::kRight);
        SetCell(m_fluidRows, row, 2, NumberWithMark(data.Density, densityMark), RVListJustify::kRight);
    }
}

// Each row's user value is the factor's position in the working copy; the name is given both as
// the row text and in column 0.
void CPipingSettingsDialog::FillCorrectionFactorList() {
    m_correctionFactorList.DeleteAllRows();
    for (size_t i = 0; i < m_correctionFactors.size(); ++i) {
        const CorrectionFactor& factor = m_correctionFactors[i];
        const int32_t row = m_correctionFactorList.AddRow(factor.Name, static_cast<int64_t>(i));
        if (row < 0) continue;
        SetCell(m_correctionFactorList, row, 0, factor.Name, RVListJustify::kLeft);
        SetCell(m_correctionFactorList, row, 1, factor.Description, RVListJustify::kLeft);
        TXString text;
        gSDK->NumberToText(RVNumberFormat::kPlain, 0, 0, factor.Factor, text);
        SetCell(m_correctionFactorList, row, 2, text, RVListJustify::kRight);
    }
}

// Matches the row by the id stored in the list rather than by row number. The returned pointer
// points into m_fluids and holds only until the next FillFluidChoices reloads it.
const FluidData* CPipingSettingsDialog::SelectedFluidRow() const {
    const std::optional<size_t> position = GetSelectedFluidPosition();
    const int32_t row = m_fluidRows.GetFirstSelectedRow();
    if (!position || row < 0 || row >= m_fluidRows.GetRowCount()) return nullptr;
    const int64_t id = m_fluidRows.GetRowUserValue(row);
    const std::vector<FluidData>& rows = m_fluids[*position].Data;
    const auto found = std::find_if(rows.begin(), rows.end(), [&](const FluidData& data) { return data.Index == id; });
    return found == rows.end() ? nullptr : &*found;
}

std::optional<size_t> CPipingSettingsDialog::SelectedCorrectionFactor() const {
    const int32_t row = m_correctionFactorList.GetFirstSelectedRow();
    // The row number is used directly as the position, since rows are added in vector order with
    // sorting off. Row 5 with four factors gives none.
    if (row < 0 || static_cast<size_t>(row) >= m_correctionFactors.size()) return std::nullopt;
    return static_cast<size_t>(row);
}

// ---- Actions ----

void CPipingSettingsDialog::OnFluidButton(int32_t itemId) {
    // Adding needs no chosen fluid, so it is handled before the selection check.
    if (itemId == kAddFluid) {
        CMEPSettingsDialog_NewFluid dialog{Fluid{}};
        if (dialog.RunDialog({}) != 1) return;
        Fluid made = dialog.GetFluid();
        // A copy comes back with its source's index; it is stored as a new fluid.
        made.Index = -1;
        AddFluid(made);
        // The pull-down picks whatever index made carries after AddFluid; if that is still -1, "-"
        // is chosen.
        FillFluidChoices(made.Index);
        return;
    }
    const std::optional<size_t> position = GetSelectedFluidPosition();
    if (!position) return;
    // Copied because each FillFluidChoices below replaces m_fluids, while chosen.Index is still
    // needed afterwards.
    const Fluid chosen = m_fluids[*position];
    switch (itemId) {
        case kEditFluid: {
            CMEPSettingsDialog_NewFluid dialog(chosen);
            // A cancelled sub-dialog returns before any write or refill, so nothing changes.
            if (dialog.RunDialog({}) != 1) return;
            const Fluid edited = dialog.GetFluid();
            // The edit is written to the document through Rename; the pull-down is then rebuilt
            // with the edited fluid still chosen.
            edited.Rename();
            FillFluidChoices(edited.Index);
            break;
        }
        case kRemoveFluid:
            chosen.Remove();
            // After a removal no fluid is chosen, so the rows are cleared.
            FillFluidChoices(-1);
            break;
        case kAddFluidRow: {
            CMEPSettingsDialog_NewFluidData dialog(ShownTemperatureUnit(), chosen, FluidData{});
            if (dialog.RunDialog({}) != 1) return;
            // The new row is written to the document at once, then shown by refilling with the
            // same fluid chosen.
            dialog.GetFluidData().Add();
            FillFluidChoices(chosen.Index);
            break;
        }
        case kEditFluidRow:
        case kRemoveFluidRow: {
            const FluidData* selected = SelectedFluidRow();
            if (!selected) return;
            // Copied before any write, because the pointer goes stale once FillFluidChoices
            // reloads m_fluids.
            const FluidData row = *selected;
            if (itemId == kRemoveFluidRow) {
                RemoveFluidData(row.Index);
            } else {
                CMEPSettingsDialog_NewFluidData dialog(ShownTemperatureUnit(), chosen, row);
                if (dialog.RunDialog({}) != 1) return;
                dialog.GetFluidData().Update();
            }
            FillFluidChoices(chosen.Index);
            break;
        }
        default:
            break;
    }
}

void CPipingSettingsDialog::OnCorrectionFactorButton(int32_t itemId) {
    if (itemId == kAddCorrectionFactor) {
        CMEPSettingsDialog_NewCorrectionFactor dialog{CorrectionFactor{}};
        if (dialog.RunDialog({}) != 1) return;
        // New factors go to the end of the working copy; the file is not written here.
        m_correctionFactors.push_back(dialog.GetCorrectionFactor());
    } else if (itemId == kEditCorrectionFactor || itemId == kRemoveCorrectionFactor) {
        // With several rows selected, the first is meant.
        const std::optional<size_t> at = SelectedCorrectionFactor();
        if (!at) return;
        if (itemId == kRemoveCorrectionFactor) {
            // Erasing shifts the later factors down a place; the refill below gives every row its
            // new position as its user value.
            m_correctionFactors.erase(m_correctionFactors.begin() + static_cast<std::ptrdiff_t>(*at));
        } else {
            CMEPSettingsDialog_NewCorrectionFactor dialog(m_correctionFactors[*at]);
            if (dialog.RunDialog({}) != 1) return;
            m_correctionFactors[*at] = dialog.GetCorrectionFactor();
        }
    } else {
        return;
    }
    // Set only after an add, edit or removal that went through, since a cancelled sub-dialog has
    // already returned. StoreDisciplineFiles uses it to decide whether to write.
    m_correctionFactorsChanged = true;
    FillCorrectionFactorList();
}

// ---- Enable rules ----

void CPipingSettingsDialog::UpdateFluidControls() {
    // Add Fluid is left alone here, since adding needs no chosen fluid.
    const bool fluidChosen = GetSelectedFluidPosition().has_value();
    m_fluidRows.Enable(fluidChosen);
    m_addFluidRow.Enable(fluidChosen);
    m_editFluid.Enable(fluidChosen);
    m_removeFluid.Enable(fluidChosen);
    // Editing and removing a row need exactly one selected row; with none or several, both buttons
    // are disabled.
    const bool oneRow = fluidChosen && m_fluidRows.GetSelectedCount() == 1;
    m_editFluidRow.Enable(oneRow);
    m_removeFluidRow.Enable(oneRow);
}
