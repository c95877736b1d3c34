#include "dialogs/settings/CMepSettingsDialog.h"

#include <algorithm>

#include "Filing.h"
#include "core/host/InstanceReset.h"
#include "core/host/Selection.h"
#include "model/circuits/CircuitLookups.h"
#include "model/components/ComponentFactory.h"
#include "model/electrical/LevelResets.h"
#include "rvfc/HostStrings.h"
#include "rvfc/RVCOMPtr.h"
#include "rvfc/SDKLayer.h"
#include "sdk/SDKListJustify.h"
#include "settings/FamilyTypes.h"
#include "settings/IMEPMaterialSupport.h"
#include "settings/MEPSystems.h"
#include "settings/MaterialFolder.h"
#include "ui/dialogs/DialogTexts.h"

namespace RVFC::RVUI {

using namespace Norvaskel;

namespace {

constexpr const char* kAddImage = "Norvaskel/Images/Dialog/Add.png";
constexpr const char* kEditImage = "Norvaskel/Images/Dialog/Edit.png";
constexpr const char* kRemoveImage = "Norvaskel/Images/Dialog/Remove.png";
constexpr const char* kDuplicateImage = "Norvaskel/Images/Dialog/Duplicate.png";
constexpr const char* kObjInfoStrings = "Rerurevidez/Strings/700 ObjInfo Palette.rvstrings";
constexpr const char* kMiscStrings = "Rerurevidez/Strings/2103 Misc (for GetMiscStr).rvstrings";
constexpr const char* kLabelUniversalName = "NK_MEPLabel";

TXString Settings(const char* key) { return TXString::LoadLocalized("MEPSettings", key); }

// The string table of the discipline's settings command, which names its dialog.
const char* CommandTable(Discipline discipline) {
    switch (discipline) {
        case Discipline::kPiping:
            return "PipingSettings";
        case Discipline::kElectrical:
            return "ElectricalSettings";
        default:
            return "DuctingSettings";
    }
}
TXString Global(const char* key) { return TXString::LoadLocalized("Global", key); }
TXString DialogText(const char* key) { return TXString::LoadLocalized("Dialog", key); }

// The custom angles as stored: each written by the host's number formatter,
// joined by ";" with none before the first or after the last.
TXString JoinAngles(const std::vector<double>& angles) {
    TXString joined;
    for (size_t i = 0; i < angles.size(); ++i) {
        TXString text;
        gSDK->NumberToText(RVNumberFormat::kPlain, 0, 0, angles[i], text);
        if (i > 0) joined += ";";
        joined += text;
    }
    return joined;
}

std::vector<double> SplitAngles(const TXString& stored) {
    std::vector<double> angles;
    if (stored.IsEmpty()) return angles;
    for (const TXString& piece : stored.Split(';')) {
        double value = 0;
        gSDK->TextToNumber(RVNumberFormat::kPlain, piece, value);
        angles.push_back(value);
    }
    return angles;
}

}  // namespace

CMepSettingsDialog::CMepSettingsDialog(Discipline discipline)
    : RVUndoDialog(RVUndoEvent::kCommand, "MEPSettings"), m_discipline(discipline) {
    SetSavedSettingsCategory(DialogTexts::SettingsCategory("/MEPSettings"));
    for (RVTabPaneCtrl* pane : {&m_generalPane, &m_classificationPane, &m_calculationPane, &m_materialsPane,
                                &m_anglesPane, &m_unitsPane, &m_symbolsPane, &m_performancePane, &m_insulationPane,
                                &m_levelsPane, &m_generalComponentPane, &m_segmentComponentPane,
                                &m_calculationMethodsPane, &m_sizingMethodsPane, &m_insulationTypesPane, &m_liningPane})
        AddChildContainer(*pane);
}

CMepSettingsDialog::~CMepSettingsDialog() = default;

// ---- Layout ----

bool CMepSettingsDialog::CreateDialogLayout() {
    if (!CreateDialog(TXString::LoadLocalized(CommandTable(m_discipline), "menu_title"), DialogTexts::Ok(),
                      DialogTexts::Cancel(), true, true, true))
        return false;
    SetDefaultButtonHelpText(DialogTexts::OkHelp());
    SetCancelButtonHelpText(DialogTexts::CancelHelp());
    if (!m_settings || !CreateFrameControls()) return false;
    PlaceFrameControls();
    BindEdges();
    return true;
}

bool CMepSettingsDialog::CreateFrameControls() {
    const auto pane = [&](RVTabPaneCtrl& control, const TXString& title) { return control.Create(this, title, true); };
    const auto image = [&](RVImageButtonCtrl& control, const char* path, const TXString& help) {
        return control.Create(this, path) && (help.IsEmpty() || control.SetHelpText(help));
    };
    const auto check = [&](RVCheckButtonCtrl& control, const char* caption, const char* help) {
        return control.Create(this, Settings(caption)) && (!help || control.SetHelpText(Settings(help)));
    };
    const TXString addHelp = LoadHostString(kMiscStrings, "143");
    const TXString symbolsHelp =
        Settings("dialog_LB_Symbols_Help") + " " +
        LoadHostString("Rerurevidez/Strings/4071 Create Viewport dlg - projection Type .rvstrings", "1") + ".";
    return m_componentTabs.Create(this) && pane(m_generalComponentPane, Settings("GeneralComponent")) &&
           m_generalDimensions.Create(this, 130, 15) &&
           m_generalDimensions.SetHelpText(Settings("dialog_LB_Dim_GeneralComponent_Help")) &&
           pane(m_segmentComponentPane, Settings("SegmentComponent")) && m_segmentDimensions.Create(this, 130, 15) &&
           m_mainTabs.Create(this) && pane(m_classificationPane, Global("param_Classification")) &&
           m_familyTypeList.Create(this, 130, 30) &&
           image(m_newFamilyType, kAddImage, Settings("dialog_Btn_NewSystem_Help")) &&
           image(m_editFamilyType, kEditImage, {}) &&
           image(m_removeFamilyType, kRemoveImage, Settings("dialog_Btn_RemoveSystem_Help")) &&
           pane(m_generalPane, Settings("dialog_TP_General")) &&
           pane(m_calculationPane, Settings("dialog_TP_Calculation")) && m_calculationTabs.Create(this) &&
           pane(m_sizingMethodsPane, Settings("SizingMethods")) && m_criteriaList.Create(this, 130, 15) &&
           pane(m_calculationMethodsPane, Settings("CalculationMethods")) &&
           m_calculationMethodList.Create(this, 130, 15) && pane(m_materialsPane, Settings("dialog_TP_Materials")) &&
           m_materialGroup.Create(this, {}, true) && m_materialChoices.Create(this, 50) &&
           m_materialChoices.SetHelpText(Settings("dialog_LB_Materials_Help")) &&
           m_roughnessCaption.Create(this, Global("param_Roughness"), -1) &&
           m_roughness.Create(this, 0, 25, RVEditRealKind::kLength) &&
           image(m_newMaterial, kAddImage, Settings("dialog_Btn_NewMaterial_Help")) &&
           image(m_editMaterial, kEditImage, {}) &&
           image(m_duplicateMaterial, kDuplicateImage, Settings("dialog_Btn_DuplicateMaterial_Help")) &&
           image(m_deleteMaterial, kRemoveImage, Settings("dialog_Btn_DeleteMaterial_Help")) &&
           image(m_newDimension, kAddImage, Settings("dialog_Btn_NewDimension_Help")) &&
           image(m_editDimension, kEditImage, Settings("dialog_Btn_EditDimension_Help")) &&
           image(m_deleteDimension, kRemoveImage, Settings("dialog_Btn_DeleteDimension_Help")) &&
           pane(m_unitsPane, Global("param_Units")) && pane(m_symbolsPane, LoadHostString(kObjInfoStrings, "450")) &&
           m_symbolsPane.SetHelpText(symbolsHelp) && pane(m_performancePane, Settings("dialog_TP_Performance")) &&
           check(m_performanceModeCheck, "dialog_CB_PerformanceMode", "dialog_CB_PerformanceMode_Help") &&
           check(m_extrudeContentCheck, "dialog_CB_ExtrudeContent", nullptr) &&
           m_verifyLayout.Create(this, Settings("dialog_Btn_VerifyLayout")) &&
           m_verifyLayout.SetHelpText(Settings("dialog_Btn_VerifyLayout_Help")) &&
           check(m_segmentiseCheck, "dialog_Btn_Segmentise", "dialog_Btn_Segmentise_Help") &&
           check(m_responsiveDraggingCheck, "dialog_ResponsiveDragging", "dialog_ResponsiveDragging_Help") &&
           m_symbolList.Create(this, 80, 20) && m_symbolPreview.Create(this, 150, 150, 10) &&
           m_chooseSymbol.Create(this, LoadHostString(kObjInfoStrings, "328")) &&
           m_editSymbol.Create(this, LoadHostString("Rerurevidez/Strings/4003 Edit Symbol.rvstrings", "15")) &&
           m_clearSymbol.Create(this, DialogText("Remove")) && pane(m_anglesPane, Global("param_Angles")) &&
           m_anglesByDocument.Create(this, Settings("dialog_CB_Angles_ByDocument")) &&
           m_anglesByMaterial.Create(this, Settings("dialog_CB_Angles_ByMaterial")) &&
           m_anglesByIncrement.Create(this, Settings("dialog_CB_Angles_ByIncrement")) &&
           m_angleIncrementField.Create(this, 15, 10, RVEditRealKind::kAngle) &&
           m_anglesCustom.Create(this, Settings("dialog_CB_Angles_ByCustom")) &&
           m_customAngleList.Create(this, 60, 20) && image(m_addAngle, kAddImage, addHelp) &&
           image(m_removeAngle, kRemoveImage, DialogText("Remove")) &&
           pane(m_insulationPane, Global("param_Insulation")) && m_insulationTabs.Create(this) &&
           pane(m_insulationTypesPane, Global("param_Insulation")) && m_insulationList.Create(this, 120, 15) &&
           image(m_newInsulation, kAddImage, addHelp) && image(m_editInsulation, kEditImage, DialogText("Edit")) &&
           image(m_removeInsulation, kRemoveImage, DialogText("Remove")) &&
           pane(m_liningPane, Global("param_Lining")) && m_liningList.Create(this, 120, 15) &&
           image(m_newLining, kAddImage, addHelp) && image(m_editLining, kEditImage, DialogText("Edit")) &&
           image(m_removeLining, kRemoveImage, DialogText("Remove")) &&
           pane(m_levelsPane, Global("param_ReferenceLevels")) && m_levelList.Create(this, 40, 25) &&
           image(m_newLevel, kAddImage, addHelp) && image(m_editLevel, kEditImage, DialogText("Edit")) &&
           image(m_removeLevel, kRemoveImage, DialogText("Remove")) && m_levelsPreview.Create(this, 600, 322) &&
           m_fittingLinesGroup.Create(
               this, LoadHostString("Rerurevidez/Strings/5051 Doc Prefs Tab Names.rvstrings", "1"), true) &&
           m_showFittingLines.Create(this, Settings("ShowFittingLines"), true) &&
           m_fittingLinesBySize.Create(this, Settings("BySize"), false) &&
           m_fittingLinesByLength.Create(this, Settings("ByLength"), true) &&
           m_fittingLineLength.Create(this, 0, 25, RVEditRealKind::kLength);
}

void CMepSettingsDialog::PlaceFrameControls() {
    const bool electrical = m_discipline == Discipline::kElectrical;
    PlaceFirst(m_mainTabs);
    for (RVTabPaneCtrl* pane :
         {&m_generalPane, &m_classificationPane, &m_calculationPane, &m_materialsPane, &m_anglesPane, &m_unitsPane,
          &m_symbolsPane, &m_insulationPane, &m_performancePane, &m_levelsPane}) {
        if (electrical && (pane == &m_unitsPane || pane == &m_insulationPane)) continue;
        if (!electrical && pane == &m_levelsPane) continue;
        m_mainTabs.AddPane(*pane);
    }

    m_classificationPane.PlaceFirst(m_familyTypeList);
    PlaceBelow(m_familyTypeList, m_newFamilyType, 0, 0);
    PlaceRight(m_newFamilyType, m_editFamilyType, 0, 0);
    PlaceRight(m_editFamilyType, m_removeFamilyType, 0, 0);

    m_calculationPane.PlaceFirst(m_calculationTabs);
    m_calculationTabs.AddPane(m_calculationMethodsPane);
    m_calculationTabs.AddPane(m_sizingMethodsPane);
    m_calculationMethodsPane.PlaceFirst(m_calculationMethodList);
    m_sizingMethodsPane.PlaceFirst(m_criteriaList);

    m_materialsPane.PlaceFirst(m_materialGroup);
    m_materialGroup.PlaceFirst(m_materialChoices);
    PlaceRight(m_materialChoices, m_newMaterial, 0, 0);
    PlaceRight(m_newMaterial, m_editMaterial, 0, 0);
    PlaceRight(m_editMaterial, m_duplicateMaterial, 0, 0);
    PlaceRight(m_duplicateMaterial, m_deleteMaterial, 0, 0);
    PlaceBelow(m_materialChoices, m_roughnessCaption, 0, 0);
    PlaceRight(m_roughnessCaption, m_roughness, 0, 0);
    PlaceBelow(m_materialGroup, m_componentTabs, 0, 0);
    m_componentTabs.AddPane(m_generalComponentPane);
    m_componentTabs.AddPane(m_segmentComponentPane);
    m_generalComponentPane.PlaceFirst(m_generalDimensions);
    m_segmentComponentPane.PlaceFirst(m_segmentDimensions);
    PlaceBelow(m_componentTabs, m_newDimension, 0, 0);
    PlaceRight(m_newDimension, m_editDimension, 0, 0);
    PlaceRight(m_editDimension, m_deleteDimension, 0, 0);

    m_anglesPane.PlaceFirst(m_anglesByDocument);
    PlaceBelow(m_anglesByDocument, m_anglesByMaterial, 0, 0);
    PlaceBelow(m_anglesByMaterial, m_anglesByIncrement, 0, 0);
    PlaceRight(m_anglesByIncrement, m_angleIncrementField, 0, 0);
    PlaceBelow(m_anglesByIncrement, m_anglesCustom, 0, 0);
    PlaceBelow(m_anglesCustom, m_customAngleList, 0, 0);
    PlaceRight(m_customAngleList, m_addAngle, 0, 0);
    PlaceBelow(m_addAngle, m_removeAngle, 0, 0);

    m_symbolsPane.PlaceFirst(m_symbolList);
    PlaceRight(m_symbolList, m_symbolPreview, 0, 0);
    PlaceBelow(m_symbolPreview, m_chooseSymbol, 0, 0);
    PlaceBelow(m_chooseSymbol, m_editSymbol, 0, 0);
    PlaceBelow(m_editSymbol, m_clearSymbol, 0, 0);

    m_insulationPane.PlaceFirst(m_insulationTabs);
    m_insulationTabs.AddPane(m_insulationTypesPane);
    m_insulationTabs.AddPane(m_liningPane);
    m_insulationTypesPane.PlaceFirst(m_insulationList);
    PlaceBelow(m_insulationList, m_newInsulation, 0, 0);
    PlaceRight(m_newInsulation, m_editInsulation, 0, 0);
    PlaceRight(m_editInsulation, m_removeInsulation, 0, 0);
    m_liningPane.PlaceFirst(m_liningList);
    PlaceBelow(m_liningList, m_newLining, 0, 0);
    PlaceRight(m_newLining, m_editLining, 0, 0);
    PlaceRight(m_editLining, m_removeLining, 0, 0);

    m_performancePane.PlaceFirst(m_performanceModeCheck);
    PlaceBelow(m_performanceModeCheck, m_extrudeContentCheck, 0, 0);
    PlaceBelow(m_extrudeContentCheck, m_segmentiseCheck, 0, 0);
    PlaceBelow(m_segmentiseCheck, m_responsiveDraggingCheck, 0, 0);
    PlaceBelow(m_responsiveDraggingCheck, m_verifyLayout, 0, 0);

    m_levelsPane.PlaceFirst(m_levelList);
    PlaceRight(m_levelList, m_levelsPreview, 0, 0);
    PlaceBelow(m_levelList, m_newLevel, 0, 0);
    PlaceRight(m_newLevel, m_editLevel, 0, 0);
    PlaceRight(m_editLevel, m_removeLevel, 0, 0);

    m_fittingLinesGroup.PlaceFirst(m_showFittingLines);
    m_showFittingLines.PlaceFirst(m_fittingLinesBySize);
    PlaceBelow(m_fittingLinesBySize, m_fittingLinesByLength, 0, 0);
    m_fittingLinesByLength.PlaceFirst(m_fittingLineLength);
}

void CMepSettingsDialog::BindEdges() {
    for (RVControl* grows : std::initializer_list<RVControl*>{&m_mainTabs,
                                                              &m_componentTabs,
                                                              &m_calculationTabs,
                                                              &m_insulationTabs,
                                                              &m_generalPane,
                                                              &m_classificationPane,
                                                              &m_calculationPane,
                                                              &m_materialsPane,
                                                              &m_anglesPane,
                                                              &m_unitsPane,
                                                              &m_symbolsPane,
                                                              &m_insulationPane,
                                                              &m_performancePane,
                                                              &m_levelsPane,
                                                              &m_generalComponentPane,
                                                              &m_segmentComponentPane,
                                                              &m_sizingMethodsPane,
                                                              &m_calculationMethodsPane,
                                                              &m_insulationTypesPane,
                                                              &m_liningPane,
                                                              &m_familyTypeList,
                                                              &m_symbolList,
                                                              &m_insulationList,
                                                              &m_liningList,
                                                              &m_levelList})
        grows->SetEdgeBinding(true, true, true, true);
    for (RVControl* underList : std::initializer_list<RVControl*>{
             &m_newDimension, &m_editDimension, &m_deleteDimension, &m_newFamilyType, &m_editFamilyType,
             &m_removeFamilyType, &m_newInsulation, &m_editInsulation, &m_removeInsulation, &m_newLining, &m_editLining,
             &m_removeLining, &m_newLevel, &m_editLevel, &m_removeLevel})
        underList->SetEdgeBinding(true, false, false, true);
    for (RVControl* besideList : std::initializer_list<RVControl*>{&m_addAngle, &m_removeAngle, &m_chooseSymbol,
                                                                   &m_editSymbol, &m_clearSymbol, &m_symbolPreview})
        besideList->SetEdgeBinding(false, true, true, false);
    m_levelsPreview.SetEdgeBinding(false, true, true, true);
}

void CMepSettingsDialog::OnDefineDataExchange() {
    AddCheckBinding(kExtrudeContent, &m_extrudeContent);
    AddCheckBinding(kPerformanceMode, &m_performanceMode);
    AddCheckBinding(kResponsiveDragging, &m_responsiveDragging);
    AddCheckBinding(kSegmentise, &m_segmentise);
    AddRealBinding(kAngleIncrement, &m_angleIncrement, RVEditRealKind::kAngle);
}

// ---- Setup ----

void CMepSettingsDialog::OnSetup() {
    m_settingsAtSetup.emplace(*m_settings);
    RVUndoDialog::OnSetup();
    m_anglesByMaterial.Enable(false);
    m_roughness.Enable(false);
    m_calculationMethods.clear();
    ListSizingMethods(m_calculationMethods, {ToCode(m_discipline)});
    // The layout gives the group the size of its caption; its radio button
    // and the length field beside it need the room.
    m_fittingLinesBySize.SetSize(250, 100);
    SetUpListColumns();
    FillDimensioningCriteriaList();
    FillCalculationMethodList();
    if (m_discipline != Discipline::kElectrical) {
        FillInsulationList();
        FillLiningList();
    }
    m_familyTypes = LoadFamilyTypes(m_discipline);
    m_familyOpenStates.clear();
    for (size_t i = 0; i < m_familyTypes.size(); ++i)
        if (i == 0 || m_familyTypes[i].Family != m_familyTypes[i - 1].Family) m_familyOpenStates.push_back(false);
    FillFamilyTypeList();

    m_materials.clear();
    if (const RVCOMPtr<RerureVidez::Objects::IMEPMaterialSupport> support(
            RerureVidez::Objects::IMEPMaterialSupport::kID);
        support)
        m_materials = support->GetMaterialsCopy(ToCode(m_discipline));
    FillMaterialChoices({});
    FillDimensionLists();

    ReadSettingsIntoMembers();
    FillAngleList();
    m_anglesByDocument.SetState(m_angleMode == kByDocument);
    m_anglesByMaterial.SetState(m_angleMode == kByMaterial);
    m_anglesByIncrement.SetState(m_angleMode == kByIncrement);
    m_anglesCustom.SetState(m_angleMode == kCustom);
    if (!m_symbols.empty()) FillSymbolList();
    if (m_discipline == Discipline::kElectrical) {
        FillLevelList();
        SetUpLevelPreview();
    }
    // The option is the user's and is kept as stored; this dialog shows it
    // without offering to change it.
    m_responsiveDraggingCheck.Enable(false);
    UpdateData(true);
}

void CMepSettingsDialog::SetUpListColumns() {
    const auto column = [](RVListBrowserCtrl& list, const char* key, const TXString& title, int16_t width) {
        list.AddColumn(title, key, width);
    };
    for (RVListBrowserCtrl* methods : {&m_criteriaList, &m_calculationMethodList}) {
        column(*methods, "CMethod_Name", Global("param_Name"), 150);
        column(*methods, "CMethod_ProvidedBy", Global("param_ProvidedBy"), 150);
        column(*methods, "CMethod_Description", Global("param_Description"), 600);
    }
    if (m_discipline == Discipline::kElectrical) {
        const TXString name = Global("param_Name");
        const TXString height = Global("param_Height");
        m_levelList.AddColumn(name, name, 200);
        m_levelList.AddColumn(height, height, 50);
        m_levelList.EnableSingleLineSelection(true);
        m_levelList.EnableSorting(false);
    } else {
        for (RVListBrowserCtrl* types : {&m_insulationList, &m_liningList}) {
            column(*types, "InsulationName", Global("param_Name"), 200);
            column(*types, "Class", Global("param_Class"), 200);
        }
        column(m_liningList, "Roughness", Global("param_Roughness"), 100);
    }

    column(m_familyTypeList, "FamilyType", Global("param_Family") + " - " + Global("param_FamilyType"), 300);
    column(m_familyTypeList, "Class", Global("param_Class"), 100);
    column(m_familyTypeList, "CalculationMethod", Settings("CalculationMethod"), 100);
    AddFamilyTypeColumns();
    m_familyTypeList.EnableSorting(false);
    m_familyTypeList.EnableHierarchicalDisplay(true);
    const int32_t dialog = GetHostDialogID();
    gSDK->ListBrowserMakeColumnHierarchical(dialog, kFamilyTypes, 0);
    gSDK->ListBrowserSetColumnDisplayType(dialog, kFamilyTypes, 0, 3);
    gSDK->ListBrowserSetColumnEditType(dialog, kFamilyTypes, 0, 8);

    // Choice columns show a tick or nothing, centred.
    const auto choiceColumn = [](RVListBrowserCtrl& list, int32_t index, int32_t off, int32_t on) {
        ListBrowserColumn choice = list.GetColumn(index);
        choice.SetColumnKind(3);
        choice.SetOption(943, 1);
        choice.SetOption(937, 1);
        choice.SetOption(1038, 2);
        choice.AddChoice("Disable", off);
        choice.AddChoice("Enable", on);
    };
    m_symbolOffImage = m_symbolList.AddImage("Rerurevidez/Standard Images/Invisible.png");
    m_symbolOnImage = m_symbolList.AddImage("Rerurevidez/Standard Images/Checkmark.png");
    m_symbolNoneImage = m_symbolList.AddImage("Rerurevidez/Standard Images/DontSave.png");
    m_symbolList.EnableHierarchicalDisplay(false);
    m_symbolList.EnableSingleLineSelection(true);
    m_symbolList.EnableSorting(false);
    column(m_symbolList, "Type", Global("param_Type"), 150);
    column(m_symbolList, "Symbol", LoadHostString("Rerurevidez/Strings/4501 Localized Object Names.rvstrings", "16"),
           300);
    column(m_symbolList, "Scale", Global("param_Scales"), 50);
    column(m_symbolList, "Rotate", Global("param_Rotates"), 50);
    choiceColumn(m_symbolList, 2, m_symbolOffImage, m_symbolOnImage);
    choiceColumn(m_symbolList, 3, m_symbolOffImage, m_symbolOnImage);

    m_dimensionOffImage = m_generalDimensions.AddImage("Rerurevidez/Standard Images/Invisible.png");
    m_dimensionOnImage = m_generalDimensions.AddImage("Rerurevidez/Standard Images/Checkmark.png");
    m_generalDimensions.EnableSingleLineSelection(true);
    column(m_generalDimensions, "ND", Global("param_ND"), 75);
    column(m_generalDimensions, "W", Global("param_UseAsWidth"), 100);
    column(m_generalDimensions, "H", Global("param_UseAsHeight"), 100);
    column(m_generalDimensions, "Lists", Global("param_UseInLists"), 100);
    column(m_generalDimensions, "Sizing", Global("param_UseForSizing"), 100);
    for (int32_t flag = 1; flag <= 4; ++flag)
        choiceColumn(m_generalDimensions, flag, m_dimensionOffImage, m_dimensionOnImage);
    column(m_segmentDimensions, "ND", Global("param_ND"), 75);
    column(m_segmentDimensions, "OD", Global("param_OD"), 75);
    column(m_segmentDimensions, "ID", Global("param_ID"), 75);
    column(m_segmentDimensions, "T", Global("param_Thickness"), 100);
    column(m_segmentDimensions, "ML", Global("param_MaxLength"), 100);
    m_generalDimensions.EnableSorting(false);
    m_segmentDimensions.EnableSorting(false);

    column(m_customAngleList, "Angles", Global("param_Angles"), 200);
    m_customAngleList.EnableSorting(false);
}

void CMepSettingsDialog::ReadSettingsIntoMembers() {
    const MEPSettings& s = *m_settings;
    m_extrudeContent = s.Performance_ExtrudeContent;
    m_performanceMode = s.PerformanceMode;
    m_responsiveDragging = s.DoResponsiveDragging;
    m_segmentise = s.Segmentise;
    m_angleMode = s.AngleSetting;
    m_angleIncrement = s.AngleIncrement;
    m_customAngles = SplitAngles(s.CustomAngles);
    m_symbols = {s.Symbol_Rise, s.Symbol_Down, s.Symbol_EllUp, s.Symbol_EllDown, s.Symbol_TeeUp, s.Symbol_TeeDown};
    if (m_discipline == Discipline::kElectrical)
        for (const TXString& tickMark : {s.TickMark_HotWire, s.TickMark_NeutralWire, s.TickMark_GroundWire})
            m_symbols.push_back({tickMark, false, false, MEPSettingsSymbol::kNotSet});
    m_showFittingLines.SetState(s.ShowFittingLines);
    m_fittingLinesBySize.SetState(s.FittingLines_BySize);
    m_fittingLinesByLength.SetState(!s.FittingLines_BySize);
    m_fittingLineLength.SetValue(s.FittingLines_Length, RVEditRealKind::kLength);
}

void CMepSettingsDialog::FillSymbolList() {
    static constexpr const char* kSymbolKeys[] = {"Symbol_Rise",      "Symbol_Down",          "Symbol_EllUp",
                                                  "Symbol_EllDown",   "Symbol_TeeUp",         "Symbol_TeeDown",
                                                  "TickMark_HotWire", "TickMark_NeutralWire", "TickMark_GroundWire"};
    m_symbolList.DeleteAllRows();
    for (size_t i = 0; i < m_symbols.size() && i < std::size(kSymbolKeys); ++i) {
        const MEPSettingsSymbol& symbol = m_symbols[i];
        const int32_t row = m_symbolList.AddRow(Settings(kSymbolKeys[i]), static_cast<int64_t>(i));
        if (row < 0) continue;
        m_symbolList.GetCell(row, 1).SetText(symbol.Name);
        // Tick marks neither scale nor turn.
        const bool tickMark = i >= 6;
        m_symbolList.GetCell(row, 2).SetIndexValue(tickMark        ? m_symbolNoneImage
                                                   : symbol.Scales ? m_symbolOnImage
                                                                   : m_symbolOffImage);
        // Rise and drop point along the run and do not turn.
        const bool turns = symbol.Kind != MEPSettingsSymbol::kRise && symbol.Kind != MEPSettingsSymbol::kDown;
        m_symbolList.GetCell(row, 3).SetIndexValue(tickMark || !turns ? m_symbolNoneImage
                                                   : symbol.Rotates   ? m_symbolOnImage
                                                                      : m_symbolOffImage);
        m_symbolList.GetCell(row, 2).SetJustification(RVListJustify::kCenter);
        m_symbolList.GetCell(row, 3).SetJustification(RVListJustify::kCenter);
    }
}

void CMepSettingsDialog::FillAngleList() {
    m_customAngleList.DeleteAllRows();
    // Kept sorted, so that a row's position is its angle's (Remove relies on it).
    std::sort(m_customAngles.begin(), m_customAngles.end());
    for (size_t i = 0; i < m_customAngles.size(); ++i) {
        TXString text;
        gSDK->NumberToText(RVNumberFormat::kPlain, 0, 0, m_customAngles[i], text);
        m_customAngleList.AddRow(text, static_cast<int64_t>(i));
    }
}

// ---- Enable rules ----

void CMepSettingsDialog::OnUpdateUI() {
    RVUndoDialog::OnUpdateUI();
    const bool custom = m_anglesCustom.GetState();
    m_customAngleList.Enable(custom);
    m_addAngle.Enable(custom);
    m_removeAngle.Enable(custom && m_customAngleList.GetSelectedCount() == 1);
    m_angleIncrementField.Enable(m_anglesByIncrement.GetState());

    const int32_t symbolRow = m_symbolList.GetFirstSelectedRow();
    const bool symbolChosen = symbolRow >= 0 && symbolRow < m_symbolList.GetRowCount();
    m_symbolPreview.Enable(symbolChosen);
    m_chooseSymbol.Enable(symbolChosen);
    m_clearSymbol.Enable(symbolChosen);
    m_editSymbol.Enable(symbolChosen && static_cast<size_t>(symbolRow) < m_symbols.size() &&
                        !m_symbols[static_cast<size_t>(symbolRow)].Name.IsEmpty());

    const int32_t familyRow = m_familyTypeList.GetFirstSelectedRow();
    m_removeFamilyType.Enable(familyRow >= 0 && familyRow < m_familyTypeList.GetRowCount());

    // The size buttons act on the list of the pane shown.
    const RVListBrowserCtrl& sizes =
        m_componentTabs.GetSelectedPaneIndex() == 1 ? m_segmentDimensions : m_generalDimensions;
    const bool oneDimension = sizes.GetSelectedCount() == 1;
    m_editDimension.Enable(oneDimension);
    m_deleteDimension.Enable(oneDimension);
    const int32_t material = m_materialChoices.GetSelectedIndex();
    const bool materialChosen = material >= 0 && static_cast<size_t>(material) < m_materials.size();
    m_generalDimensions.Enable(materialChosen);
    m_newDimension.Enable(materialChosen);
    // The placeholder material stands for none and is never edited.
    const bool realMaterial =
        materialChosen && m_materials[static_cast<size_t>(material)].Name != kPlaceholderMaterialName;
    m_editMaterial.Enable(realMaterial);
    m_deleteMaterial.Enable(realMaterial);
    m_duplicateMaterial.Enable(realMaterial);

    m_editInsulation.Enable(m_insulationList.GetSelectedCount() == 1);
    m_removeInsulation.Enable(m_insulationList.GetSelectedCount() == 1);
    m_editLining.Enable(m_liningList.GetSelectedCount() == 1);
    m_removeLining.Enable(m_liningList.GetSelectedCount() == 1);
    const bool levelChosen = SelectedLevel() != nullptr;
    m_editLevel.Enable(levelChosen);
    m_removeLevel.Enable(levelChosen);
}

// ---- Handlers ----

void CMepSettingsDialog::OnButtonClicked(int32_t itemId, RVDialogEventArgs& /*args*/) {
    switch (itemId) {
        case kNewMaterial:
        case kEditMaterial:
        case kDuplicateMaterial:
        case kDeleteMaterial:
            OnMaterialButton(itemId);
            break;
        case kNewDimension:
        case kEditDimension:
        case kDeleteDimension:
            OnDimensionButton(itemId);
            break;
        case kNewFamilyType:
        case kEditFamilyType:
        case kRemoveFamilyType:
            OnFamilyTypeButton(itemId);
            break;
        case kNewInsulation:
        case kEditInsulation:
        case kRemoveInsulation:
        case kNewLining:
        case kEditLining:
        case kRemoveLining:
            OnInsulationButton(itemId);
            break;
        case kChooseSymbol:
        case kEditSymbol:
        case kClearSymbol:
            OnSymbolButton(itemId);
            break;
        case kAddAngle:
        case kRemoveAngle:
            OnAngleButton(itemId);
            break;
        case kNewLevel:
        case kEditLevel:
        case kRemoveLevel:
            OnLevelButton(itemId);
            break;
        default:
            break;
    }
}

void CMepSettingsDialog::OnPullDownChanged(int32_t itemId, RVDialogEventArgs& /*args*/) {
    if (itemId == kMaterials) FillDimensionLists();
}

void CMepSettingsDialog::OnListBrowserEvent(int32_t itemId, RVListBrowserEventArgs& args) {
    if (itemId == kGeneralDimensions) OnDimensionListEvent(args);
    if (itemId == kFamilyTypes) OnFamilyTypeListEvent(args);
    if (itemId == kSymbols) OnSymbolListEvent(args);
    if (itemId == kLevels) OnLevelListEvent();
}

// ---- OK ----

void CMepSettingsDialog::WriteMembersIntoSettings() {
    MEPSettings& s = *m_settings;
    if (m_anglesByDocument.GetState())
        m_angleMode = kByDocument;
    else if (m_anglesByMaterial.GetState())
        m_angleMode = kByMaterial;
    else if (m_anglesByIncrement.GetState())
        m_angleMode = kByIncrement;
    else if (m_anglesCustom.GetState())
        m_angleMode = kCustom;
    if (m_symbols.size() >= 6) {
        MEPSettingsSymbol* const targets[] = {&s.Symbol_Rise,    &s.Symbol_Down,  &s.Symbol_EllUp,
                                              &s.Symbol_EllDown, &s.Symbol_TeeUp, &s.Symbol_TeeDown};
        for (size_t i = 0; i < 6; ++i) {
            // The kind says which symbol a member is, whatever the list holds.
            const int32_t kind = targets[i]->Kind;
            *targets[i] = m_symbols[i];
            targets[i]->Kind = kind;
        }
    }
    if (m_discipline == Discipline::kElectrical && m_symbols.size() >= 9) {
        s.TickMark_HotWire = m_symbols[6].Name;
        s.TickMark_NeutralWire = m_symbols[7].Name;
        s.TickMark_GroundWire = m_symbols[8].Name;
    }
    s.PerformanceMode = m_performanceMode;
    s.Performance_ExtrudeContent = m_extrudeContent;
    s.DoResponsiveDragging = m_responsiveDragging;
    s.AngleSetting = m_angleMode;
    s.CustomAngles = JoinAngles(m_customAngles);
    s.AngleIncrement = m_angleIncrement;
    s.ShowFittingLines = m_showFittingLines.GetState();
    s.FittingLines_BySize = m_fittingLinesBySize.GetState();
    s.FittingLines_Length = m_fittingLineLength.GetValue(RVEditRealKind::kLength);
    s.Segmentise = m_segmentise;
}

void CMepSettingsDialog::OnDefaultButton() {
    DeselectAll(&m_undoScope);
    WriteMembersIntoSettings();
    // The settings go into the document inside the dialog's step, which
    // Cancel takes back. The shared files are no part of the document: every
    // file this OK may write is kept first and, when any write fails, all of
    // them are put back, so a refused OK leaves nothing on disk.
    if (!m_settings->Save()) return;
    Norvaskel::FilesBackup backup(RVFolderSelector::kResources, RVFolderUser::kUser);
    const bool kept = (!m_materialsChanged || MaterialFolder(m_discipline).KeepFiles(backup, m_materials)) &&
                      KeepDisciplineFiles(backup);
    if (!kept) {
        gSDK->ShowErrorAlert(Settings("Alert_MaterialsNotSaved_Title"), Settings("Alert_MaterialsNotSaved_Advice"));
        return;
    }
    if ((m_materialsChanged && !StoreMaterials()) || !StoreDisciplineFiles()) {
        backup.Restore();
        // The held catalogue follows the folder back.
        if (m_materialsChanged) ReloadHeldMaterials();
        return;
    }
    m_materialsChanged = false;
    RefreshAfterSave();
    RVUndoDialog::OnDefaultButton();
}

void CMepSettingsDialog::ReloadHeldMaterials() const {
    const RVCOMPtr<RerureVidez::Objects::IMEPMaterialSupport> support(RerureVidez::Objects::IMEPMaterialSupport::kID);
    if (support) support->ReloadMaterials(ToCode(m_discipline));
}

void CMepSettingsDialog::RefreshAfterSave() {
    const MEPSettings& before = *m_settingsAtSetup;
    const MEPSettings& after = *m_settings;
    if (ComponentDrawingChanged(before, after)) ResetAllMEPComponents(m_discipline);
    if (LabelTextsChanged(before, after)) ResetAllInstances(kLabelUniversalName, true);
    if (!m_changedFamilyTypeIds.empty()) {
        std::vector<int32_t> systems;
        for (const int32_t familyType : m_changedFamilyTypeIds)
            for (const MEPSystemRecord& system : GetSystemsOfFamilyType(m_discipline, familyType))
                systems.push_back(system.Id);
        if (!systems.empty()) UpdateCircuitObjects(systems);
    }
    if (m_discipline == Discipline::kElectrical && TickMarksChanged(before, after)) UpdateCircuitObjects({});
    // Devices standing on an edited reference level move with it.
    if (m_discipline == Discipline::kElectrical)
        ResetObjectsOnLevels(ElectricalDeviceObjectNames(), m_changedLevelIndexes);
}

bool CMepSettingsDialog::StoreMaterials() {
    const RVCOMPtr<RerureVidez::Objects::IMEPMaterialSupport> support(RerureVidez::Objects::IMEPMaterialSupport::kID);
    if (!support) return true;
    if (support->SaveMaterials(ToCode(m_discipline), m_materials)) return true;
    // A name no file can have was refused with its own alert already.
    const bool namesStorable = std::all_of(m_materials.begin(), m_materials.end(), [](const MaterialRecord& m) {
        return m.Name == kPlaceholderMaterialName || IsStorableMaterialName(m.Name);
    });
    if (namesStorable)
        gSDK->ShowErrorAlert(Settings("Alert_MaterialsNotSaved_Title"), Settings("Alert_MaterialsNotSaved_Advice"));
    return false;
}

}  // namespace RVFC::RVUI
