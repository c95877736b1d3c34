#pragma once
// The frame the piping, ducting and electrical settings dialogs share: the
// main tabs (general, classification, calculation, materials, angles, units,
// symbols, insulation, performance, reference levels), the fitting-lines
// group, the catalogue lists behind them and the discipline's settings
// object. It is never shown by itself: a discipline dialog derives from it,
// names its settings object, adds its own controls and binds the frame's
// items in its handler table.
//
// The dialog's whole run is one undo step ("MEPSettings"), opened when it is
// constructed: family types, systems, insulation and lining types are written
// into the document at once by the list handlers and taken back by Cancel;
// the settings object and the material catalogue are written on OK only.
//
// The catalogue lists plug in through the member functions declared under
// "Catalogue lists"; each list keeps its fills and handlers in a file of its
// own (CMepSettingsDialog_Materials.cpp, _FamilyTypes.cpp, _Insulation.cpp,
// _Methods.cpp).
#include <cstdint>
#include <optional>
#include <vector>

#include "core/host/FilesBackup.h"
#include "core/records/ComponentCodes.h"
#include "dialogs/settings/RVLevelsPreviewCtrl.h"
#include "dialogs/settings/SettingsRefreshRules.h"
#include "model/sizing/SizingMethods.h"
#include "rvfc/ui/RVButtonControls.h"
#include "rvfc/ui/RVGroupControls.h"
#include "rvfc/ui/RVListBrowserCtrl.h"
#include "rvfc/ui/RVPullDownMenuCtrl.h"
#include "rvfc/ui/RVSymbolDisplayCtrl.h"
#include "rvfc/ui/RVTextControls.h"
#include "settings/CustomLevels.h"
#include "settings/DuctSettings.h"
#include "settings/ElectricalSettings.h"
#include "settings/FamilyTypeRecord.h"
#include "settings/InsulationRecords.h"
#include "settings/MaterialRecord.h"
#include "settings/PipingSettings.h"
#include "ui/dialogs/ControlHandlers.h"
#include "ui/dialogs/DialogLayout.h"
#include "ui/dialogs/RVUndoDialog.h"

namespace RVFC::RVUI {

class CMepSettingsDialog : public RVUndoDialog {
public:
    // The frame's item ids.
    enum Item : int32_t {
        kMainTabs = 3,
        kCalculationPane = 4,
        kMaterialsPane = 5,
        kGeneralPane = 6,
        kGeneralDimensions = 7,
        kNewDimension = 8,
        kEditDimension = 9,
        kDeleteDimension = 10,
        kPerformancePane = 11,
        kExtrudeContent = 12,
        kMaterials = 13,
        kNewMaterial = 14,
        kDeleteMaterial = 15,
        kFamilyTypes = 16,
        kNewFamilyType = 17,
        kEditFamilyType = 18,
        kRemoveFamilyType = 19,
        kClassificationPane = 20,
        kDuplicateMaterial = 23,
        kVerifyLayout = 24,
        kSegmentise = 25,
        kPerformanceMode = 29,
        kUnitsPane = 30,
        kSymbolsPane = 31,
        kSymbols = 32,
        kSymbolPreview = 33,
        kChooseSymbol = 34,
        kEditSymbol = 35,
        kAnglesPane = 46,
        kAnglesByDocument = 47,
        kAnglesByMaterial = 48,
        kAnglesCustom = 49,
        kCustomAngles = 50,
        kAddAngle = 51,
        kRemoveAngle = 52,
        kAnglesByIncrement = 53,
        kAngleIncrement = 54,
        kInsulationPane = 55,
        kInsulationTypes = 57,
        kNewInsulation = 58,
        kEditInsulation = 59,
        kRemoveInsulation = 60,
        kLiningTypes = 62,
        kNewLining = 63,
        kEditLining = 64,
        kRemoveLining = 65,
        kComponentTabs = 66,
        kGeneralComponentPane = 67,
        kSegmentComponentPane = 68,
        kSegmentDimensions = 72,
        kLevelsPane = 76,
        kLevelsPreview = 77,
        kNewLevel = 78,
        kEditLevel = 79,
        kRemoveLevel = 80,
        kLevels = 81,
        kFittingLinesGroup = 82,
        kShowFittingLines = 83,
        kFittingLinesBySize = 84,
        kFittingLinesByLength = 85,
        kFittingLineLength = 86,
        kCalculationTabs = 88,
        kSizingMethodsPane = 89,
        kCriteria = 90,
        kCalculationMethodsPane = 91,
        kCalculationMethods = 92,
        kInsulationTabs = 93,
        kInsulationTypesPane = 94,
        kLiningPane = 95,
        kMaterialGroup = 96,
        kEditMaterial = 99,
        kRoughness = 101,
        kClearSymbol = 102,
        kResponsiveDragging = 103,
    };

    // Angle modes of "AngleSetting".
    enum AngleMode : int32_t { kByDocument = 0, kByMaterial = 1, kByIncrement = 2, kCustom = 3 };

    // Opens the undo step and loads the three disciplines' settings.
    explicit CMepSettingsDialog(Norvaskel::Discipline discipline);
    ~CMepSettingsDialog() override;

    // False when the host refuses the window, a control cannot be made, or
    // the discipline dialog named no settings object.
    bool CreateDialogLayout() override;
    void OnSetup() override;
    void OnUpdateUI() override;
    void OnDefineDataExchange() override;
    // Saves, stores and refreshes; a save or store that fails is reported
    // and keeps the dialog open, so Cancel can still take the run back.
    void OnDefaultButton() override;

    // Handlers the discipline dialogs bind the frame's items to. Ids the frame
    // does not know do nothing.
    virtual void OnButtonClicked(int32_t itemId, RVDialogEventArgs& args);
    virtual void OnPullDownChanged(int32_t itemId, RVDialogEventArgs& args);
    virtual void OnEditTextChanged(int32_t /*itemId*/, RVDialogEventArgs& /*args*/) {}
    virtual void OnListBrowserEvent(int32_t itemId, RVListBrowserEventArgs& args);
    // The discipline's own family-type columns: their titles, and their cells
    // of one row.
    virtual void FillFamilyTypeColumns(int32_t /*row*/, int32_t /*familyTypeId*/) {}
    virtual void AddFamilyTypeColumns() {}
    // The discipline's own shared files, written on OK after the document's
    // settings; false, after an alert, keeps the dialog open.
    [[nodiscard]] virtual bool StoreDisciplineFiles() { return true; }
    // Keeps the files StoreDisciplineFiles may write, to be put back when any
    // write of the OK fails.
    [[nodiscard]] virtual bool KeepDisciplineFiles(Norvaskel::FilesBackup& /*backup*/) { return true; }
    // Reads the discipline's catalogue into the held list again.
    void ReloadHeldMaterials() const;

    Norvaskel::Discipline GetDiscipline() const { return m_discipline; }
    // Indexes of the reference levels added, edited or removed in this run,
    // in the order of the actions (an index may repeat).
    const std::vector<int32_t>& GetChangedLevelIndexes() const { return m_changedLevelIndexes; }

    // Binds the frame's items in a discipline dialog's handler table: buttons
    // to OnButtonClicked, the materials pull-down to OnPullDownChanged, the
    // dimension, family-type and symbol lists to OnListBrowserEvent.
    // Electrical has no insulation and lining but has reference levels.
    template <class TDialog>
    static void BindFrameItems(CDialogEventHandlerTable<TDialog>& table, bool electrical) {
        std::vector<int32_t> buttons{kNewDimension,      kEditDimension, kDeleteDimension, kNewMaterial,
                                     kDeleteMaterial,    kNewFamilyType, kEditFamilyType,  kRemoveFamilyType,
                                     kDuplicateMaterial, kChooseSymbol,  kEditSymbol,      kAddAngle,
                                     kRemoveAngle,       kEditMaterial,  kClearSymbol};
        if (electrical)
            buttons.insert(buttons.end(), {kNewLevel, kEditLevel, kRemoveLevel});
        else
            buttons.insert(buttons.end(), {kNewInsulation, kEditInsulation, kRemoveInsulation, kNewLining, kEditLining,
                                           kRemoveLining});
        for (const int32_t button : buttons) CallOnControl<&TDialog::OnButtonClicked>(table, button);
        CallOnControl<&TDialog::OnPullDownChanged>(table, kMaterials);
        std::vector<int32_t> lists{kGeneralDimensions, kFamilyTypes, kSymbols};
        if (electrical) lists.push_back(kLevels);
        for (const int32_t list : lists)
            table[list].listBrowserHandler = [](TDialog* dialog, int32_t itemId, RVListBrowserEventArgs& args) {
                dialog->OnListBrowserEvent(itemId, args);
            };
    }

protected:
    // ---- Catalogue lists. Each fills its controls from the frame's members
    // or handles its buttons and list events. ----

    // Materials and their dimensions (pull-down 13, lists 7 and 72, buttons
    // 8, 9, 10, 14, 15, 23, 99). A material action sets m_materialsChanged.
    void FillMaterialChoices(const TXString& name);
    void FillDimensionLists();
    void OnMaterialButton(int32_t itemId);
    void OnDimensionButton(int32_t itemId);
    void OnDimensionListEvent(RVListBrowserEventArgs& args);
    // Family types (list 16, buttons 17, 18, 19): written into the document at once.
    void FillFamilyTypeList();
    void OnFamilyTypeButton(int32_t itemId);
    void OnFamilyTypeListEvent(RVListBrowserEventArgs& args);
    // The family type a row of list 16 stands for, by the id the row carries;
    // null for a family row or a type no longer loaded.
    const Norvaskel::FamilyTypeRecord* FamilyTypeOfRow(int32_t row) const;
    // The position in m_familyTypes of the selected row's type; -1 for none.
    int32_t GetSelectedFamilyTypeIndex() const;
    // The class, method and discipline cells of the rows shown now.
    void FillFamilyTypeCells();
    // Removes the type with its systems, asking first when it has any; false
    // when the user says no.
    bool RemoveFamilyType(const Norvaskel::FamilyTypeRecord& type);
    // Insulation and lining types (lists 57 and 62, buttons 58 to 60 and 63 to 65).
    void FillInsulationList();
    void FillLiningList();
    void OnInsulationButton(int32_t itemId);
    // Dimensioning criteria (list 90) and calculation methods (list 92), read only.
    void FillDimensioningCriteriaList();
    void FillCalculationMethodList();

    // Hands the material list to the catalogue; false, after an alert, when
    // the catalogue could not store it.
    [[nodiscard]] bool StoreMaterials();
    // The symbols (list 32) and custom angles (list 50) as the members hold them.
    void FillSymbolList();
    void FillAngleList();
    // Symbol buttons 34, 35, 102 and the events of list 32; angle buttons 51 and 52.
    void OnSymbolButton(int32_t itemId);
    void OnSymbolListEvent(RVListBrowserEventArgs& args);
    void OnAngleButton(int32_t itemId);
    // Shows the named symbol definition in item 33; an empty name clears it.
    void ShowSymbol(const TXString& name);
    // The symbol of the first selected row of list 32; null for none.
    Norvaskel::MEPSettingsSymbol* SelectedSymbol();
    // Reference levels (list 81, buttons 78, 79, 80, preview 77), electrical
    // only: written into the document at once.
    void FillLevelList();
    void SetUpLevelPreview();
    void OnLevelButton(int32_t itemId);
    void OnLevelListEvent();
    // The level of the first selected row of list 81; null for none.
    const Norvaskel::CustomLevel* SelectedLevel() const;

    // The settings the dialog edits: one of the three below, named by the
    // discipline dialog's constructor.
    Norvaskel::MEPSettings* m_settings = nullptr;
    Norvaskel::PipingSettings m_pipingSettings;
    Norvaskel::DuctSettings m_ductSettings;
    Norvaskel::ElectricalSettings m_electricalSettings;

    // Bound to the performance check boxes and the angle increment.
    bool m_extrudeContent = false;
    bool m_segmentise = false;
    bool m_performanceMode = false;
    bool m_responsiveDragging = false;
    int32_t m_angleMode = kByDocument;
    double m_angleIncrement = 0;
    // Rise, drop, elbow up and down, tee up and down; electrical adds the
    // hot, neutral and ground tick marks (names only).
    std::vector<Norvaskel::MEPSettingsSymbol> m_symbols;
    std::vector<double> m_customAngles;

    // The catalogues as the lists show them.
    std::vector<Norvaskel::MaterialRecord> m_materials;
    bool m_materialsChanged = false;
    std::vector<Norvaskel::FamilyTypeRecord> m_familyTypes;
    std::vector<bool> m_familyOpenStates;  // one per run of family types of one family
    std::vector<Norvaskel::InsulationRecord> m_insulations;
    std::vector<Norvaskel::LiningRecord> m_linings;
    std::vector<Norvaskel::SizingMethodInfo> m_calculationMethods;
    // Images registered with list 7 (unticked, ticked) and list 32 (and not applicable).
    int32_t m_dimensionOffImage = -1;
    int32_t m_dimensionOnImage = -1;
    int32_t m_symbolOffImage = -1;
    int32_t m_symbolOnImage = -1;
    int32_t m_symbolNoneImage = -1;
    // Ids of the electrical family types edited in this run; their circuits follow on OK.
    std::vector<int32_t> m_changedFamilyTypeIds;
    // The document's reference levels as list 81 shows them, highest first.
    std::vector<Norvaskel::CustomLevel> m_levels;
    std::vector<int32_t> m_changedLevelIndexes;

    // The frame's controls.
    RVTabCtrl m_componentTabs{kComponentTabs};
    RVTabPaneCtrl m_generalComponentPane{kGeneralComponentPane};
    RVListBrowserCtrl m_generalDimensions{kGeneralDimensions};
    RVTabPaneCtrl m_segmentComponentPane{kSegmentComponentPane};
    RVListBrowserCtrl m_segmentDimensions{kSegmentDimensions};
    RVTabCtrl m_mainTabs{kMainTabs};
    RVTabPaneCtrl m_classificationPane{kClassificationPane};
    RVListBrowserCtrl m_familyTypeList{kFamilyTypes};
    RVImageButtonCtrl m_newFamilyType{kNewFamilyType};
    RVImageButtonCtrl m_editFamilyType{kEditFamilyType};
    RVImageButtonCtrl m_removeFamilyType{kRemoveFamilyType};
    RVTabPaneCtrl m_generalPane{kGeneralPane};
    RVTabPaneCtrl m_calculationPane{kCalculationPane};
    RVTabCtrl m_calculationTabs{kCalculationTabs};
    RVTabPaneCtrl m_sizingMethodsPane{kSizingMethodsPane};
    RVListBrowserCtrl m_criteriaList{kCriteria};
    RVTabPaneCtrl m_calculationMethodsPane{kCalculationMethodsPane};
    RVListBrowserCtrl m_calculationMethodList{kCalculationMethods};
    RVTabPaneCtrl m_materialsPane{kMaterialsPane};
    RVGroupBoxCtrl m_materialGroup{kMaterialGroup};
    RVPullDownMenuCtrl m_materialChoices{kMaterials};
    Captioned<RVEditRealCtrl> m_roughness{kRoughness};
    RVImageButtonCtrl m_newMaterial{kNewMaterial};
    RVImageButtonCtrl m_editMaterial{kEditMaterial};
    RVImageButtonCtrl m_duplicateMaterial{kDuplicateMaterial};
    RVImageButtonCtrl m_deleteMaterial{kDeleteMaterial};
    RVImageButtonCtrl m_newDimension{kNewDimension};
    RVImageButtonCtrl m_editDimension{kEditDimension};
    RVImageButtonCtrl m_deleteDimension{kDeleteDimension};
    RVTabPaneCtrl m_unitsPane{kUnitsPane};
    RVTabPaneCtrl m_symbolsPane{kSymbolsPane};
    RVTabPaneCtrl m_performancePane{kPerformancePane};
    RVCheckButtonCtrl m_performanceModeCheck{kPerformanceMode};
    RVCheckButtonCtrl m_extrudeContentCheck{kExtrudeContent};
    RVPushButtonCtrl m_verifyLayout{kVerifyLayout};
    RVCheckButtonCtrl m_segmentiseCheck{kSegmentise};
    RVCheckButtonCtrl m_responsiveDraggingCheck{kResponsiveDragging};
    RVListBrowserCtrl m_symbolList{kSymbols};
    RVSymbolDisplayCtrl m_symbolPreview{kSymbolPreview};
    RVPushButtonCtrl m_chooseSymbol{kChooseSymbol};
    RVPushButtonCtrl m_editSymbol{kEditSymbol};
    RVPushButtonCtrl m_clearSymbol{kClearSymbol};
    RVTabPaneCtrl m_anglesPane{kAnglesPane};
    RVRadioButtonCtrl m_anglesByDocument{kAnglesByDocument};
    RVRadioButtonCtrl m_anglesByMaterial{kAnglesByMaterial};
    RVRadioButtonCtrl m_anglesByIncrement{kAnglesByIncrement};
    RVEditRealCtrl m_angleIncrementField{kAngleIncrement};
    RVRadioButtonCtrl m_anglesCustom{kAnglesCustom};
    RVListBrowserCtrl m_customAngleList{kCustomAngles};
    RVImageButtonCtrl m_addAngle{kAddAngle};
    RVImageButtonCtrl m_removeAngle{kRemoveAngle};
    RVTabPaneCtrl m_insulationPane{kInsulationPane};
    RVTabCtrl m_insulationTabs{kInsulationTabs};
    RVTabPaneCtrl m_insulationTypesPane{kInsulationTypesPane};
    RVListBrowserCtrl m_insulationList{kInsulationTypes};
    RVImageButtonCtrl m_newInsulation{kNewInsulation};
    RVImageButtonCtrl m_editInsulation{kEditInsulation};
    RVImageButtonCtrl m_removeInsulation{kRemoveInsulation};
    RVTabPaneCtrl m_liningPane{kLiningPane};
    RVListBrowserCtrl m_liningList{kLiningTypes};
    RVImageButtonCtrl m_newLining{kNewLining};
    RVImageButtonCtrl m_editLining{kEditLining};
    RVImageButtonCtrl m_removeLining{kRemoveLining};
    RVTabPaneCtrl m_levelsPane{kLevelsPane};
    RVListBrowserCtrl m_levelList{kLevels};
    RVImageButtonCtrl m_newLevel{kNewLevel};
    RVImageButtonCtrl m_editLevel{kEditLevel};
    RVImageButtonCtrl m_removeLevel{kRemoveLevel};
    RVLevelsPreviewCtrl m_levelsPreview{kLevelsPreview, 0};
    RVGroupBoxCtrl m_fittingLinesGroup{kFittingLinesGroup};
    RVCheckGroupBoxCtrl m_showFittingLines{kShowFittingLines};
    RVRadioGroupBoxCtrl m_fittingLinesBySize{kFittingLinesBySize};
    RVRadioGroupBoxCtrl m_fittingLinesByLength{kFittingLinesByLength};
    RVEditRealCtrl m_fittingLineLength{kFittingLineLength};

private:
    // The frame's controls: its tabs, then the catalogue lists and the options.
    LayoutTable FrameLayout();
    void AddCatalogueLayout(LayoutTable& rows);
    void AddOptionLayout(LayoutTable& rows);
    void SetUpListColumns();
    void SetUpFamilyTypeColumns();
    void SetUpSymbolColumns();
    void SetUpDimensionColumns();
    void ReadSettingsIntoMembers();
    void WriteMembersIntoSettings();
    // Regenerates what draws from a saved value that differs from setup's.
    void RefreshAfterSave();

    Norvaskel::Discipline m_discipline;
    // The edited settings as they were at setup.
    std::optional<Norvaskel::SettingsValues> m_settingsAtSetup;
};

}  // namespace RVFC::RVUI
