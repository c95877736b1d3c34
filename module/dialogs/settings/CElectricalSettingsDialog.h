#pragma once
// The electrical settings dialog: the common settings frame for electrical
// installations (cable carriers), with the tick-mark symbols in its symbol
// list and the reference-levels tab, plus what only electrical has: the size
// texts labels print around a cable-carrier size (general tab), four circuit
// columns in the family-type list, and the load-calculation tab with the
// circuit options (numbering range, wire tick marks, phase labels) and the
// five electrical definition tables.
//
// The tables are files shared by every document (settings/ElectricalTables.h):
// the dialog edits copies and writes the changed ones on OK, outside the
// undo step. OK renumbers the electrical systems when the numbering range
// changed, and redraws every circuit once when the numbering or a tick-mark
// setting changed.
#include <vector>

#include "dialogs/settings/CMepSettingsDialog.h"
#include "dialogs/settings/SettingsRefreshRules.h"
#include "dialogs/settings/SizeTextsGroup.h"
#include "rvfc/ui/RVHandlerTableDialog.h"
#include "settings/ElectricalTables.h"
#include "ui/controls/RVRightStaticTextCtrl.h"
#include "ui/dialogs/DefinitionTable.h"
#include "ui/dialogs/DialogLayout.h"

class CElectricalSettingsDialog
    : public RVFC::RVUI::RVHandlerTableDialog<CElectricalSettingsDialog, RVFC::RVUI::CMepSettingsDialog> {
public:
    enum Item : int32_t {
        kRectPrefixCaption = 125,
        kRectPrefix = 126,
        kRectSeparatorCaption = 127,
        kRectSeparator = 128,
        kRectSuffixCaption = 129,
        kRectSuffix = 130,
        kRoundPrefixCaption = 131,
        kRoundPrefix = 132,
        kRoundSuffixCaption = 133,
        kRoundSuffix = 134,
        kLabelGroup = 135,
        kDemandFactorsPane = 136,
        kDemandFactors = 137,
        kLoadClassificationsPane = 138,
        kLoadClassifications = 139,
        kAddRow = 140,
        kDuplicateRow = 141,
        kEditRow = 142,
        kRemoveRow = 143,
        kLoadCalculationsPane = 144,
        kLoadCalculationTabs = 145,
        kVoltageDefinitionsPane = 146,
        kVoltageDefinitions = 147,
        kDistributionSystemsPane = 148,
        kDistributionSystems = 149,
        kPhaseLabelGroup = 150,
        kPhase1 = 152,
        kPhase2 = 154,
        kPhase3 = 156,
        kCircuitGroup = 157,
        kCircuitRange = 159,
        kTickMarkOrder = 161,
        kSlantedLine = 162,
        kHotWireCaption = 163,
        kNeutralWireCaption = 164,
        kGroundWireCaption = 165,
        kBreakerSizesPane = 166,
        kBreakerSizes = 167,
        kShowTickMarks = 168,
        kSpacing = 171,
        kCircuitsPane = 172,
    };
    // Panes of the load-calculation tab control, in their order.
    enum InnerTab : int32_t {
        kCircuitsTab = 0,
        kLoadClassificationsTab = 1,
        kDemandFactorsTab = 2,
        kDistributionSystemsTab = 3,
        kVoltageDefinitionsTab = 4,
        kBreakerSizesTab = 5,
    };
    // The load-calculation pane's place among the main tabs: after the
    // frame's eight electrical panes.
    static constexpr int32_t kLoadCalculationsTab = 8;
    // A tick-mark spacing of 0 or less is stored as this.
    static constexpr double kDefaultTickMarkSpacing = 10;

    CElectricalSettingsDialog();

    bool CreateDialogLayout() override;
    void OnSetup() override;
    void OnUpdateUI() override;
    void OnDefineDataExchange() override;
    void OnDefaultButton() override;
    [[nodiscard]] bool StoreDisciplineFiles() override { return SaveChangedTables(); }
    [[nodiscard]] bool KeepDisciplineFiles(Norvaskel::FilesBackup& backup) override {
        return Norvaskel::KeepElectricalTableFiles(backup);
    }
    void OnButtonClicked(int32_t itemId, RVFC::RVUI::RVDialogEventArgs& args) override;
    void AddFamilyTypeColumns() override;
    void FillFamilyTypeColumns(int32_t row, int32_t familyTypeId) override;

    static void BuildEventHandlers(RVFC::RVUI::CDialogEventHandlerTable<CElectricalSettingsDialog>& table);

private:
    // The rows this dialog adds to the frame's.
    RVFC::RVUI::LayoutTable OwnLayout();
    void AddCircuitOptionsLayout(RVFC::RVUI::LayoutTable& rows);
    // The hooks of the five tables.
    RVFC::RVUI::DefinitionTable<Norvaskel::DemandFactor>::Hooks DemandFactorHooks();
    RVFC::RVUI::DefinitionTable<Norvaskel::LoadClassification>::Hooks LoadClassificationHooks();
    RVFC::RVUI::DefinitionTable<Norvaskel::VoltageDefinition>::Hooks VoltageDefinitionHooks();
    RVFC::RVUI::DefinitionTable<Norvaskel::DistributionSystem>::Hooks DistributionSystemHooks();
    RVFC::RVUI::DefinitionTable<Norvaskel::CircuitBreakerSize>::Hooks BreakerSizeHooks();
    // Reads the circuit options of the circuits pane into the settings.
    void ReadCircuitOptions();

    // ---- The definition tables (CElectricalSettingsDialog_Tables.cpp). ----
    void SetUpTableColumns();
    void LoadTables();
    void FillDemandFactorList();  // and the classifications, which name the factors
    void FillLoadClassificationList();
    void FillVoltageDefinitionList();
    void FillDistributionSystemList();
    void FillBreakerSizeList();
    // Add, Duplicate, Edit or Remove on the table of the inner pane in front.
    void OnTableButton(int32_t itemId);
    // The table of an inner pane; null for the circuits pane.
    RVFC::RVUI::DefinitionTableTab* TableOfTab(int32_t tab);
    RVFC::RVUI::DefinitionButtons TableButtons();
    void UpdateTableButtons();
    // Writes the changed tables; false, after an alert, when one could not be.
    [[nodiscard]] bool SaveChangedTables();

    std::vector<Norvaskel::DemandFactor> m_demandFactors;
    std::vector<Norvaskel::LoadClassification> m_loadClassifications;
    std::vector<Norvaskel::VoltageDefinition> m_voltageDefinitions;
    std::vector<Norvaskel::DistributionSystem> m_distributionSystems;
    std::vector<Norvaskel::CircuitBreakerSize> m_breakerSizes;
    // The highest index each table had handed out when it was loaded.
    int32_t m_issuedDemandFactor = 0;
    int32_t m_issuedVoltage = 0;
    int32_t m_issuedBreakerSize = 0;
    // The settings as setup showed them.
    Norvaskel::SettingsValues m_shownSettings;

    // Its captions and fields take the ids from kRectPrefixCaption to kRoundSuffix.
    static_assert(kRoundSuffix == kRectPrefixCaption + 9);
    RVFC::RVUI::SizeTextsGroup m_sizeTexts{kLabelGroup, kRectPrefixCaption};

    RVFC::RVUI::RVTabPaneCtrl m_loadCalculationsPane{kLoadCalculationsPane};
    RVFC::RVUI::RVTabCtrl m_loadCalculationTabs{kLoadCalculationTabs};
    RVFC::RVUI::RVTabPaneCtrl m_circuitsPane{kCircuitsPane};
    RVFC::RVUI::RVTabPaneCtrl m_demandFactorsPane{kDemandFactorsPane};
    RVFC::RVUI::RVListBrowserCtrl m_demandFactorList{kDemandFactors};
    RVFC::RVUI::RVTabPaneCtrl m_loadClassificationsPane{kLoadClassificationsPane};
    RVFC::RVUI::RVListBrowserCtrl m_loadClassificationList{kLoadClassifications};
    RVFC::RVUI::RVTabPaneCtrl m_distributionSystemsPane{kDistributionSystemsPane};
    RVFC::RVUI::RVListBrowserCtrl m_distributionSystemList{kDistributionSystems};
    RVFC::RVUI::RVTabPaneCtrl m_voltageDefinitionsPane{kVoltageDefinitionsPane};
    RVFC::RVUI::RVListBrowserCtrl m_voltageDefinitionList{kVoltageDefinitions};
    RVFC::RVUI::RVTabPaneCtrl m_breakerSizesPane{kBreakerSizesPane};
    RVFC::RVUI::RVListBrowserCtrl m_breakerSizeList{kBreakerSizes};
    RVFC::RVUI::RVImageButtonCtrl m_addRow{kAddRow};
    RVFC::RVUI::RVImageButtonCtrl m_duplicateRow{kDuplicateRow};
    RVFC::RVUI::RVImageButtonCtrl m_editRow{kEditRow};
    RVFC::RVUI::RVImageButtonCtrl m_removeRow{kRemoveRow};

    RVFC::RVUI::RVGroupBoxCtrl m_phaseLabelGroup{kPhaseLabelGroup};
    RVFC::RVUI::Captioned<RVFC::RVUI::RVEditTextCtrl> m_phase1{kPhase1};
    RVFC::RVUI::Captioned<RVFC::RVUI::RVEditTextCtrl> m_phase2{kPhase2};
    RVFC::RVUI::Captioned<RVFC::RVUI::RVEditTextCtrl> m_phase3{kPhase3};
    RVFC::RVUI::RVGroupBoxCtrl m_circuitGroup{kCircuitGroup};
    RVFC::RVUI::Captioned<RVFC::RVUI::RVPullDownMenuCtrl> m_circuitRange{kCircuitRange};
    RVFC::RVUI::RVCheckGroupBoxCtrl m_showTickMarks{kShowTickMarks};
    RVFC::RVUI::Captioned<RVFC::RVUI::RVEditTextCtrl> m_tickMarkOrder{kTickMarkOrder};
    RVFC::RVUI::RVRightStaticTextCtrl m_hotWireCaption{kHotWireCaption};
    RVFC::RVUI::RVRightStaticTextCtrl m_neutralWireCaption{kNeutralWireCaption};
    RVFC::RVUI::RVRightStaticTextCtrl m_groundWireCaption{kGroundWireCaption};
    RVFC::RVUI::Captioned<RVFC::RVUI::RVEditRealCtrl> m_spacing{kSpacing};
    RVFC::RVUI::RVCheckButtonCtrl m_slantedLine{kSlantedLine};

    // The tables over their lists (hooks in CElectricalSettingsDialog_Tables.cpp).
    RVFC::RVUI::DefinitionTable<Norvaskel::DemandFactor> m_demandFactorTable;
    RVFC::RVUI::DefinitionTable<Norvaskel::LoadClassification> m_loadClassificationTable;
    RVFC::RVUI::DefinitionTable<Norvaskel::VoltageDefinition> m_voltageDefinitionTable;
    RVFC::RVUI::DefinitionTable<Norvaskel::DistributionSystem> m_distributionSystemTable;
    RVFC::RVUI::DefinitionTable<Norvaskel::CircuitBreakerSize> m_breakerSizeTable;
};
