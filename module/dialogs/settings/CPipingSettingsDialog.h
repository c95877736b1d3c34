#pragma once
// The piping settings dialog: the common settings frame for piping, plus the
// size texts labels print around a pipe diameter, the units tab of flow,
// velocity, temperature and pressure drop, the family-type columns of fluid,
// temperature and degree of filling, and two tabs of its own:
//
// - "Fluids": the document's fluids in a pull-down and the chosen fluid's
//   property rows. Every fluid action writes the document at once, inside
//   the dialog's undo step, so Cancel takes it back; fluids and rows keep
//   their indexes for good (a removed one's index is never handed out
//   again), so a family type naming a removed fluid names nothing rather
//   than another fluid.
// - "FloorHeating": the correction factors of the shared table file, edited
//   in a working copy and written on OK only when it changed; Cancel leaves
//   the file as it was. The file is no part of the document's undo.
//
// Every position read from the fluid pull-down or a list is checked against
// what the dialog filled it with; a temperature pull-down without a choice
// stands for the stored unit.
#include <cstdint>
#include <optional>
#include <vector>

#include "dialogs/settings/CMepSettingsDialog.h"
#include "dialogs/settings/SettingsUnitsTab.h"
#include "rvfc/ui/RVHandlerTableDialog.h"
#include "settings/FloorHeating.h"
#include "settings/Fluids.h"
#include "ui/dialogs/DialogLayout.h"

class CPipingSettingsDialog
    : public RVFC::RVUI::RVHandlerTableDialog<CPipingSettingsDialog, RVFC::RVUI::CMepSettingsDialog> {
public:
    enum Item : int32_t {
        kDiameterSymbol = 125,
        kPrefix = 127,
        kSuffixCaption = 128,
        kSuffix = 129,
        kLabelGroup = 130,
        kFluidsPane = 165,
        kFluids = 166,
        kAddFluid = 167,
        kRemoveFluid = 168,
        kFluidRows = 169,
        kAddFluidRow = 170,
        kRemoveFluidRow = 171,
        kEditFluid = 172,
        kEditFluidRow = 173,
        kFluidGroup = 174,
        kFluidRowsGroup = 175,
        kFloorHeatingPane = 197,
        kFloorHeatingTabs = 199,
        kCorrectionFactorsPane = 200,
        kCorrectionFactors = 201,
        kAddCorrectionFactor = 202,
        kEditCorrectionFactor = 203,
        kRemoveCorrectionFactor = 204,
    };
    // The family-type list's own columns.
    enum FamilyTypeColumn : int32_t { kFluidColumn = 3, kTemperatureColumn = 4, kFillingColumn = 5 };

    CPipingSettingsDialog();

    bool CreateDialogLayout() override;
    void OnSetup() override;
    void OnUpdateUI() override;
    void OnDefineDataExchange() override;
    // Writes the units, then the frame's OK.
    void OnDefaultButton() override;
    // The correction factors when they changed; a file that cannot be written
    // is reported and keeps the dialog open.
    [[nodiscard]] bool StoreDisciplineFiles() override;
    [[nodiscard]] bool KeepDisciplineFiles(Norvaskel::FilesBackup& backup) override;
    void OnButtonClicked(int32_t itemId, RVFC::RVUI::RVDialogEventArgs& args) override;
    void OnPullDownChanged(int32_t itemId, RVFC::RVUI::RVDialogEventArgs& args) override;
    void AddFamilyTypeColumns() override;
    void FillFamilyTypeColumns(int32_t row, int32_t familyTypeId) override;

    static void BuildEventHandlers(RVFC::RVUI::CDialogEventHandlerTable<CPipingSettingsDialog>& table);

private:
    // ---- Fluids tab (CPipingSettingsDialog_Fluids.cpp) ----
    // The rows of the fluids and floor-heating tabs.
    void AddFluidLayout(RVFC::RVUI::LayoutTable& rows);
    void SetUpFluidColumns();
    // The chosen fluid's position in m_fluids; none for "-", no choice, or a
    // position the list does not have.
    std::optional<size_t> GetSelectedFluidPosition() const;
    // Reloads the fluids, refills the pull-down choosing the fluid with
    // `fluidIndex` (-1: none) and refreshes the rows.
    void FillFluidChoices(int32_t fluidIndex);
    void RefreshFluidDataList();
    void FillCorrectionFactorList();
    void OnFluidButton(int32_t itemId);
    void OnCorrectionFactorButton(int32_t itemId);
    void UpdateFluidControls();
    // The chosen fluid's row shown in the first selected row of list 169.
    const Norvaskel::FluidData* SelectedFluidRow() const;
    // The position of the first selected correction factor, if it is one.
    std::optional<size_t> SelectedCorrectionFactor() const;

    // The temperature unit the units tab shows now; the stored one while it
    // shows none.
    int32_t ShownTemperatureUnit() const;
    // The host's plain-number text of `value`, a blank and `mark`.
    static TXString NumberWithMark(double value, const TXString& mark);
    // Writes `text` into a cell of one of the dialog's lists, justified so.
    static void SetCell(const RVFC::RVUI::RVListBrowserCtrl& list, int32_t row, int32_t column, const TXString& text,
                        int64_t justify);

    // Working copies: the document's fluids as last loaded, and the
    // correction factors as the user left them.
    std::vector<Norvaskel::Fluid> m_fluids;
    std::vector<Norvaskel::CorrectionFactor> m_correctionFactors;
    bool m_correctionFactorsChanged = false;

    RVFC::RVUI::RVGroupBoxCtrl m_labelGroup{kLabelGroup};
    RVFC::RVUI::RVCheckButtonCtrl m_diameterSymbol{kDiameterSymbol};
    RVFC::RVUI::Captioned<RVFC::RVUI::RVEditTextCtrl> m_prefix{kPrefix};
    RVFC::RVUI::Captioned<RVFC::RVUI::RVEditTextCtrl> m_suffix{kSuffix};
    RVFC::RVUI::SettingsUnitsTab m_units{RVFC::RVUI::kPipingUnitsTabIds};

    RVFC::RVUI::RVTabPaneCtrl m_fluidsPane{kFluidsPane};
    RVFC::RVUI::RVGroupBoxCtrl m_fluidGroup{kFluidGroup};
    RVFC::RVUI::RVPullDownMenuCtrl m_fluidChoices{kFluids};
    RVFC::RVUI::RVImageButtonCtrl m_addFluid{kAddFluid};
    RVFC::RVUI::RVImageButtonCtrl m_editFluid{kEditFluid};
    RVFC::RVUI::RVImageButtonCtrl m_removeFluid{kRemoveFluid};
    RVFC::RVUI::RVGroupBoxCtrl m_fluidRowsGroup{kFluidRowsGroup};
    RVFC::RVUI::RVListBrowserCtrl m_fluidRows{kFluidRows};
    RVFC::RVUI::RVImageButtonCtrl m_addFluidRow{kAddFluidRow};
    RVFC::RVUI::RVImageButtonCtrl m_editFluidRow{kEditFluidRow};
    RVFC::RVUI::RVImageButtonCtrl m_removeFluidRow{kRemoveFluidRow};
    RVFC::RVUI::RVTabPaneCtrl m_floorHeatingPane{kFloorHeatingPane};
    RVFC::RVUI::RVTabCtrl m_floorHeatingTabs{kFloorHeatingTabs};
    RVFC::RVUI::RVTabPaneCtrl m_correctionFactorsPane{kCorrectionFactorsPane};
    RVFC::RVUI::RVListBrowserCtrl m_correctionFactorList{kCorrectionFactors};
    RVFC::RVUI::RVImageButtonCtrl m_addCorrectionFactor{kAddCorrectionFactor};
    RVFC::RVUI::RVImageButtonCtrl m_editCorrectionFactor{kEditCorrectionFactor};
    RVFC::RVUI::RVImageButtonCtrl m_removeCorrectionFactor{kRemoveCorrectionFactor};
};
