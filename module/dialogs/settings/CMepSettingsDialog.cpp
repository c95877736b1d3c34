/*
 * Builds, fills and saves the MEP settings dialog of one discipline. The constructor registers the
 * tab panes, and CreateDialogLayout builds the frame and lays out one table of rows. OnSetup takes
 * a snapshot of the settings, fills the lists and copies the settings into members before
 * UpdateData exchanges them with the bound controls. OnUpdateUI enables buttons from the current
 * selections, and the event handlers route each control id to a group handler. OK writes the
 * members back and saves the document settings, then backs up and writes the shared files, and
 * redraws objects by comparing the saved settings with the snapshot.
 */
#include "dialogs/settings/CMepSettingsDialog.h"

#include <algorithm>

#include "Filing.h"
#include "core/host/InstanceReset.h"
#include "core/host/Selection.h"
#include "core/kinds/Annotation.h"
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
#include "ui/dialogs/DefinitionTable.h"
#include "ui/dialogs/DialogLayout.h"
#include "ui/dialogs/DialogSizes.h"
#include "ui/dialogs/DialogTexts.h"
#include "ui/dialogs/ListColumns.h"

namespace RVFC::RVUI {

using namespace Norvaskel;

namespace {

// Host string files used by several captions below; each lookup pairs one of them with a key.
constexpr const char* kObjInfoStrings = "Rerurevidez/Strings/700 ObjInfo Palette.rvstrings";
constexpr const char* kMiscStrings = "Rerurevidez/Strings/2103 Misc (for GetMiscStr).rvstrings";

using Norvaskel::DialogTexts::Settings;

// The string table of the discipline's settings command, which names its dialog.
const char* CommandTable(Discipline discipline) {
    // Piping and electrical have their own command table; every other discipline falls through to
    // the ducting one, so an unlisted discipline takes its dialog title from ducting.
    switch (discipline) {
        case Discipline::kPiping:
            return "PipingSettings";
        case Discipline::kElectrical:
            return "ElectricalSettings";
        default:
            return "DuctingSettings";
    }
}
using Norvaskel::DialogTexts::Global;
// Captions common to all dialogs, looked up by key in the localized "Dialog" table; used here for
// the Edit and Remove buttons.
TXString DialogText(const char* key) { return TXString::LoadLocalized("Dialog", key); }

// The custom angles as stored: each written by the host's number formatter,
// joined by ";" with none before the first or after the last.
TXString JoinAngles(const std::vector<double>& angles) {
    TXString joined;
    for (size_t i = 0; i < angles.size(); ++i) {
        TXString text;
        gSDK->NumberToText(RVNumberFormat::kPlain, 0, 0, angles[i], text);
        // The separator comes before every angle except the first, so three angles give three
        // texts joined by two semicolons.
        if (i > 0) joined += ";";
        joined += text;
    }
    return joined;
}

// Reverses JoinAngles: each ";"-separated piece is read by the host's number parser in the same
// plain format. An empty string gives no angles, rather than one angle parsed from an empty piece.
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

// Opens the dialog's work as a command undo event and sets where its saved settings go. It then
// registers each of the sixteen tab panes, nested ones included, as a child container of the
// dialog.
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
    // Fails if the OK/Cancel frame cannot be made. The title is the "menu_title" of the
    // discipline's command table.
    if (!CreateOkCancelDialog(*this, TXString::LoadLocalized(CommandTable(m_discipline), "menu_title"), true, true))
        return false;
    // When m_settings holds nothing, no layout is built and creation fails.
    return m_settings && BuildLayout(*this, FrameLayout());
}

// Returns the full layout: the main tabs and their panes, the three nested tab controls with their
// panes, then the catalogue rows and option rows that the two helpers append.
LayoutTable CMepSettingsDialog::FrameLayout() {
    const bool electrical = m_discipline == Discipline::kElectrical;
    // Every pane row grows with the dialog; its place decides which tab control, if any, shows it.
    const auto pane = [](RVTabPaneCtrl& control, LayoutPlace place, const TXString& title) {
        return LayoutRow{.control = &control, .place = place, .text = title, .edges = kGrows};
    };
    // Electrical has reference levels instead of units and insulation.
    const auto mainPane = [&](RVTabPaneCtrl& control, const TXString& title, bool shown = true) {
        // A pane that is not shown is still listed, but Unplaced, which keeps it out of the main
        // tabs.
        return pane(control, shown ? PaneOf(m_mainTabs) : Unplaced(), title);
    };
    LayoutRow symbols = mainPane(m_symbolsPane, LoadHostString(kObjInfoStrings, "450"));
    // The symbols help is made of the settings text, a space, a host caption and a closing full
    // stop.
    symbols.help = Settings("dialog_LB_Symbols_Help") + " " +
                   LoadHostString("Rerurevidez/Strings/4071 Create Viewport dlg - projection Type .rvstrings", "1") +
                   ".";
    LayoutTable rows{
        {.control = &m_mainTabs, .place = First(), .edges = kGrows},
        mainPane(m_generalPane, Settings("dialog_TP_General")),
        mainPane(m_classificationPane, Global("param_Classification")),
        mainPane(m_calculationPane, Settings("dialog_TP_Calculation")),
        mainPane(m_materialsPane, Settings("dialog_TP_Materials")),
        mainPane(m_anglesPane, Global("param_Angles")),
        mainPane(m_unitsPane, Global("param_Units"), !electrical),
        symbols,
        mainPane(m_insulationPane, Global("param_Insulation"), !electrical),
        mainPane(m_performancePane, Settings("dialog_TP_Performance")),
        mainPane(m_levelsPane, Global("param_ReferenceLevels"), electrical),

        // The tabs inside tabs.
        {.control = &m_calculationTabs, .place = FirstIn(m_calculationPane), .edges = kGrows},
        pane(m_calculationMethodsPane, PaneOf(m_calculationTabs), Settings("CalculationMethods")),
        pane(m_sizingMethodsPane, PaneOf(m_calculationTabs), Settings("SizingMethods")),
        {.control = &m_componentTabs, .place = Below(m_materialGroup), .edges = kGrows},
        pane(m_generalComponentPane, PaneOf(m_componentTabs), Settings("GeneralComponent")),
        pane(m_segmentComponentPane, PaneOf(m_componentTabs), Settings("SegmentComponent")),
        {.control = &m_insulationTabs, .place = FirstIn(m_insulationPane), .edges = kGrows},
        pane(m_insulationTypesPane, PaneOf(m_insulationTabs), Global("param_Insulation")),
        pane(m_liningPane, PaneOf(m_insulationTabs), Global("param_Lining")),
    };
    // Appended after the pane rows, because the helpers' FirstIn, Below and RightOf places name
    // those panes and controls.
    AddCatalogueLayout(rows);
    AddOptionLayout(rows);
    return rows;
}

// Adds the list browsers and their add, edit and remove buttons for family types, methods,
// materials, dimensions, insulation, lining and reference levels. A list row grows with the dialog
// unless std::nullopt is passed as its edges.
void CMepSettingsDialog::AddCatalogueLayout(LayoutTable& rows) {
    using DialogSizes::kDefinitionListHeight;
    using DialogSizes::kDefinitionListWidth;
    using enum DefinitionAction;
    const auto list = [](RVListBrowserCtrl& control, LayoutPlace place, int16_t width, int16_t height,
                         std::optional<EdgeBinding> edges = kGrows) {
        return LayoutRow{.control = &control, .place = place, .width = width, .height = height, .edges = edges};
    };
    // Loaded once and shared by the insulation, lining and level buttons.
    const TXString addHelp = LoadHostString(kMiscStrings, "143");
    const TXString editHelp = DialogText("Edit");
    const TXString removeHelp = DialogText("Remove");

    // Family type list: default width and a height of 30. The new and remove buttons have their
    // own help; the edit button has none.
    rows.push_back(list(m_familyTypeList, FirstIn(m_classificationPane), kDefinitionListWidth, 30));
    AddDefinitionButtons(rows, Below(m_familyTypeList),
                         {{&m_newFamilyType, kAdd, Settings("dialog_Btn_NewSystem_Help")},
                          {&m_editFamilyType, kEdit},
                          {&m_removeFamilyType, kRemove, Settings("dialog_Btn_RemoveSystem_Help")}});
    // Both method lists keep a fixed size, with no edge binding.
    rows.push_back(list(m_calculationMethodList, FirstIn(m_calculationMethodsPane), kDefinitionListWidth,
                        kDefinitionListHeight, std::nullopt));
    rows.push_back(
        list(m_criteriaList, FirstIn(m_sizingMethodsPane), kDefinitionListWidth, kDefinitionListHeight, std::nullopt));

    // Materials, and the dimensions of the chosen one.
    rows.push_back({.control = &m_materialGroup, .place = FirstIn(m_materialsPane)});
    rows.push_back({.control = &m_materialChoices,
                    .place = FirstIn(m_materialGroup),
                    .width = 50,
                    .help = Settings("dialog_LB_Materials_Help")});
    AddDefinitionButtons(rows, RightOf(m_materialChoices),
                         {{&m_newMaterial, kAdd, Settings("dialog_Btn_NewMaterial_Help")},
                          {&m_editMaterial, kEdit},
                          {&m_duplicateMaterial, kDuplicate, Settings("dialog_Btn_DuplicateMaterial_Help")},
                          {&m_deleteMaterial, kRemove, Settings("dialog_Btn_DeleteMaterial_Help")}},
                         std::nullopt);
    // Roughness of the chosen material. OnSetup disables the field and OnUpdateUI leaves it
    // disabled, so it is only shown.
    AddForm(rows, Below(m_materialChoices),
            {{{.control = &m_roughness.caption, .text = Global("param_Roughness"), .width = -1},
              {.control = &m_roughness, .width = DialogSizes::kFieldWidth}}});
    LayoutRow generalDimensions = list(m_generalDimensions, FirstIn(m_generalComponentPane), kDefinitionListWidth,
                                       kDefinitionListHeight, std::nullopt);
    generalDimensions.help = Settings("dialog_LB_Dim_GeneralComponent_Help");
    rows.push_back(generalDimensions);
    rows.push_back(list(m_segmentDimensions, FirstIn(m_segmentComponentPane), kDefinitionListWidth,
                        kDefinitionListHeight, std::nullopt));
    // One set of buttons under the component tabs serves both dimension lists; OnUpdateUI enables
    // edit and delete for the list of the pane on show.
    AddDefinitionButtons(rows, Below(m_componentTabs),
                         {{&m_newDimension, kAdd, Settings("dialog_Btn_NewDimension_Help")},
                          {&m_editDimension, kEdit, Settings("dialog_Btn_EditDimension_Help")},
                          {&m_deleteDimension, kRemove, Settings("dialog_Btn_DeleteDimension_Help")}});

    // Insulation and lining types.
    rows.push_back(list(m_insulationList, FirstIn(m_insulationTypesPane), 120, kDefinitionListHeight));
    // The insulation and lining lists are 120 wide and have the same button set with the shared
    // help texts.
    AddDefinitionButtons(rows, Below(m_insulationList),
                         {{&m_newInsulation, kAdd, addHelp},
                          {&m_editInsulation, kEdit, editHelp},
                          {&m_removeInsulation, kRemove, removeHelp}});
    rows.push_back(list(m_liningList, FirstIn(m_liningPane), 120, kDefinitionListHeight));
    AddDefinitionButtons(
        rows, Below(m_liningList),
        {{&m_newLining, kAdd, addHelp}, {&m_editLining, kEdit, editHelp}, {&m_removeLining, kRemove, removeHelp}});

    // Reference levels.
    rows.push_back(list(m_levelList, FirstIn(m_levelsPane), 40, 25));
    rows.push_back({.control = &m_levelsPreview,
                    .place = RightOf(m_levelList),
                    .width = 600,
                    .height = 322,
                    .edges = EdgeBinding{false, true, true, true}});
    // Level buttons sit below the level list; the preview beside it is 600 by 322.
    AddDefinitionButtons(
        rows, Below(m_levelList),
        {{&m_newLevel, kAdd, addHelp}, {&m_editLevel, kEdit, editHelp}, {&m_removeLevel, kRemove, removeHelp}});
}

// Adds the angle, symbol, fitting-line and performance rows.
void CMepSettingsDialog::AddOptionLayout(LayoutTable& rows) {
    // A choice row takes its caption from the settings table by key.
    const auto choice = [](LayoutControl control, LayoutPlace place, const char* key) {
        return LayoutRow{.control = control, .place = place, .text = Settings(key)};
    };
    // Symbol buttons are bound kTopRight, unlike the lists, which grow.
    const auto beside = [](RVPushButtonCtrl& button, LayoutPlace place, const TXString& text) {
        return LayoutRow{.control = &button, .place = place, .text = text, .edges = kTopRight};
    };
    // The four angle modes are stacked radios. The increment field beside the increment choice
    // starts at 15, as an angle, and the custom angle list sits under its choice.
    rows.insert(
        rows.end(),
        {
            // Angles.
            choice(&m_anglesByDocument, FirstIn(m_anglesPane), "dialog_CB_Angles_ByDocument"),
            choice(&m_anglesByMaterial, Below(m_anglesByDocument), "dialog_CB_Angles_ByMaterial"),
            choice(&m_anglesByIncrement, Below(m_anglesByMaterial), "dialog_CB_Angles_ByIncrement"),
            {.control = &m_angleIncrementField,
             .place = RightOf(m_anglesByIncrement),
             .width = 10,
             .value = 15,
             .editKind = RVEditRealKind::kAngle},
            choice(&m_anglesCustom, Below(m_anglesByIncrement), "dialog_CB_Angles_ByCustom"),
            {.control = &m_customAngleList, .place = Below(m_anglesCustom), .width = 60, .height = 20},

            // Symbols.
            {.control = &m_symbolList, .place = FirstIn(m_symbolsPane), .width = 80, .height = 20, .edges = kGrows},
            {.control = &m_symbolPreview,
             .place = RightOf(m_symbolList),
             .width = 150,
             .height = 150,
             .margin = 10,
             .edges = kTopRight},
            beside(m_chooseSymbol, Below(m_symbolPreview), LoadHostString(kObjInfoStrings, "328")),
            beside(m_editSymbol, Below(m_chooseSymbol),
                   LoadHostString("Rerurevidez/Strings/4003 Edit Symbol.rvstrings", "15")),
            beside(m_clearSymbol, Below(m_editSymbol), DialogText("Remove")),

            // Fitting lines: the discipline dialog places the group on its general tab.
            {.control = &m_fittingLinesGroup,
             .place = Unplaced(),
             .text = LoadHostString("Rerurevidez/Strings/5051 Doc Prefs Tab Names.rvstrings", "1")},
            choice(&m_showFittingLines, FirstIn(m_fittingLinesGroup), "ShowFittingLines"),
            {.control = &m_fittingLinesBySize,
             .place = FirstIn(m_showFittingLines),
             .text = Settings("BySize"),
             .framed = false},
            choice(&m_fittingLinesByLength, Below(m_fittingLinesBySize), "ByLength"),
            {.control = &m_fittingLineLength,
             .place = FirstIn(m_fittingLinesByLength),
             .width = DialogSizes::kFieldWidth},
        });
    // Add and Remove for custom angles are stacked to the right of the angle list.
    AddStackedDefinitionButtons(rows, RightOf(m_customAngleList),
                                {{&m_addAngle, DefinitionAction::kAdd, LoadHostString(kMiscStrings, "143")},
                                 {&m_removeAngle, DefinitionAction::kRemove, DialogText("Remove")}},
                                kTopRight);

    // Performance: each check below the one before.
    const auto check = [](RVCheckButtonCtrl& control, const char* key, bool help = true) {
        // The help key is the caption key with "_Help" added: "dialog_CB_PerformanceMode" gives
        // "dialog_CB_PerformanceMode_Help". With help false, the help stays empty.
        return LayoutRow{.control = &control,
                         .text = Settings(key),
                         .help = help ? Settings((std::string(key) + "_Help").c_str()) : TXString()};
    };
    // Stacked from the top of the performance pane: four checks, then the verify-layout control
    // with its own help. Only extrude content has no help.
    AddStacked(rows, FirstIn(m_performancePane),
               {check(m_performanceModeCheck, "dialog_CB_PerformanceMode"),
                check(m_extrudeContentCheck, "dialog_CB_ExtrudeContent", false),
                check(m_segmentiseCheck, "dialog_Btn_Segmentise"),
                check(m_responsiveDraggingCheck, "dialog_ResponsiveDragging"),
                {.control = &m_verifyLayout,
                 .text = Settings("dialog_Btn_VerifyLayout"),
                 .help = Settings("dialog_Btn_VerifyLayout_Help")}});
}

// Binds the four performance checks and the increment field to their members by item id; the
// increment is exchanged as an angle. UpdateData at the end of OnSetup uses these bindings.
void CMepSettingsDialog::OnDefineDataExchange() {
    AddCheckBinding(kExtrudeContent, &m_extrudeContent);
    AddCheckBinding(kPerformanceMode, &m_performanceMode);
    AddCheckBinding(kResponsiveDragging, &m_responsiveDragging);
    AddCheckBinding(kSegmentise, &m_segmentise);
    AddRealBinding(kAngleIncrement, &m_angleIncrement, RVEditRealKind::kAngle);
}

// ---- Setup ----

void CMepSettingsDialog::OnSetup() {
    // Snapshot of the settings before any edit. RefreshAfterSave compares the saved settings with
    // it to decide what to redraw. It is taken before the base setup runs.
    m_settingsAtSetup.emplace(*m_settings);
    RVUndoDialog::OnSetup();
    // By-material angles and roughness are shown but never enabled; OnUpdateUI does not touch
    // them.
    m_anglesByMaterial.Enable(false);
    m_roughness.Enable(false);
    // The method catalogue is rebuilt on each setup, limited to the discipline's code.
    m_calculationMethods.clear();
    ListSizingMethods(m_calculationMethods, {ToCode(m_discipline)});
    // The layout gives the group the size of its caption; its radio button
    // and the length field beside it need the room.
    m_fittingLinesBySize.SetSize(250, 100);
    // Columns come first because the fill helpers write cells by column; FillSymbolList, for
    // example, writes columns 1 to 3.
    SetUpListColumns();
    FillDimensioningCriteriaList();
    FillCalculationMethodList();
    // Insulation and lining are filled only outside electrical, where their panes are placed.
    if (m_discipline != Discipline::kElectrical) {
        FillInsulationList();
        FillLiningList();
    }
    m_familyTypes = LoadFamilyTypes(m_discipline);
    m_familyOpenStates.clear();
    // One open flag for each run of equal families in the loaded order. Families A, A, B give two
    // flags; A, B, A give three, because only neighbours are compared.
    for (size_t i = 0; i < m_familyTypes.size(); ++i)
        if (i == 0 || m_familyTypes[i].Family != m_familyTypes[i - 1].Family) m_familyOpenStates.push_back(false);
    FillFamilyTypeList();

    m_materials.clear();
    // Without the material support the material list stays empty, and OnUpdateUI then enables no
    // material or dimension actions.
    if (const RVCOMPtr<RerureVidez::Objects::IMEPMaterialSupport> support(
            RerureVidez::Objects::IMEPMaterialSupport::kID);
        support)
        m_materials = support->GetMaterialsCopy(ToCode(m_discipline));
    // The dimension lists are filled after the material choices, as OnPullDownChanged also does
    // when the material changes.
    FillMaterialChoices({});
    FillDimensionLists();

    // The settings are copied into members before the angle list and radios are set from them.
    ReadSettingsIntoMembers();
    FillAngleList();
    // Only the radio that matches the stored mode is set; a mode that matches none leaves all four
    // off.
    m_anglesByDocument.SetState(m_angleMode == kByDocument);
    m_anglesByMaterial.SetState(m_angleMode == kByMaterial);
    m_anglesByIncrement.SetState(m_angleMode == kByIncrement);
    m_anglesCustom.SetState(m_angleMode == kCustom);
    if (!m_symbols.empty()) FillSymbolList();
    // Reference levels and their preview exist only for electrical.
    if (m_discipline == Discipline::kElectrical) {
        FillLevelList();
        SetUpLevelPreview();
    }
    // The option is the user's and is kept as stored; this dialog shows it
    // without offering to change it.
    m_responsiveDraggingCheck.Enable(false);
    // Runs once every list is filled, exchanging the bound members with their controls.
    UpdateData(true);
}

// Both method lists get the same three columns: name, provider and description.
void CMepSettingsDialog::SetUpListColumns() {
    for (RVListBrowserCtrl* methods : {&m_criteriaList, &m_calculationMethodList})
        AddColumns(*methods, {{"CMethod_Name", Global("param_Name"), 150},
                              {"CMethod_ProvidedBy", Global("param_ProvidedBy"), 150},
                              {"CMethod_Description", Global("param_Description"), 600}});
    if (m_discipline == Discipline::kElectrical) {
        // The level list's column keys are the localized captions themselves. Rows are
        // single-select and stay in the order they were added.
        AddColumns(m_levelList, {{Global("param_Name"), Global("param_Name"), 200},
                                 {Global("param_Height"), Global("param_Height"), 50}});
        m_levelList.EnableSingleLineSelection(true);
        m_levelList.EnableSorting(false);
    } else {
        // Insulation and lining share the name and class columns; lining also gets a third column,
        // roughness.
        for (RVListBrowserCtrl* types : {&m_insulationList, &m_liningList})
            AddColumns(*types, {{"InsulationName", Global("param_Name"), 200}, {"Class", Global("param_Class"), 200}});
        AddColumns(m_liningList, {{"Roughness", Global("param_Roughness"), 100}});
    }
    SetUpFamilyTypeColumns();
    SetUpSymbolColumns();
    SetUpDimensionColumns();
    // The angle list does not sort itself; FillAngleList sorts the angles, so row order is angle
    // order.
    AddColumns(m_customAngleList, {{"Angles", Global("param_Angles"), 200}});
    m_customAngleList.EnableSorting(false);
}

void CMepSettingsDialog::SetUpFamilyTypeColumns() {
    // AddFamilyTypeColumns adds further columns after these three.
    AddColumns(m_familyTypeList, {{"FamilyType", Global("param_Family") + " - " + Global("param_FamilyType"), 300},
                                  {"Class", Global("param_Class"), 100},
                                  {"CalculationMethod", Settings("CalculationMethod"), 100}});
    AddFamilyTypeColumns();
    m_familyTypeList.EnableSorting(false);
    m_familyTypeList.EnableHierarchicalDisplay(true);
    const int32_t dialog = GetHostDialogID();
    // Makes column 0, family and family type, the hierarchy column, and sets its display and edit
    // types through the host calls on the dialog's id.
    gSDK->ListBrowserMakeColumnHierarchical(dialog, kFamilyTypes, 0);
    gSDK->ListBrowserSetColumnDisplayType(dialog, kFamilyTypes, 0, 3);
    gSDK->ListBrowserSetColumnEditType(dialog, kFamilyTypes, 0, 8);
}

// Choice columns show a tick or nothing, centred.
void CMepSettingsDialog::SetUpSymbolColumns() {
    // These image indexes are kept for FillSymbolList, which sets each choice cell to the off, on
    // or none image.
    m_symbolOffImage = m_symbolList.AddImage("Rerurevidez/Standard Images/Invisible.png");
    m_symbolOnImage = m_symbolList.AddImage("Rerurevidez/Standard Images/Checkmark.png");
    m_symbolNoneImage = m_symbolList.AddImage("Rerurevidez/Standard Images/DontSave.png");
    m_symbolList.EnableHierarchicalDisplay(false);
    m_symbolList.EnableSingleLineSelection(true);
    m_symbolList.EnableSorting(false);
    AddColumns(m_symbolList,
               {{"Type", Global("param_Type"), 150},
                {"Symbol", LoadHostString("Rerurevidez/Strings/4501 Localized Object Names.rvstrings", "16"), 300},
                {"Scale", Global("param_Scales"), 50},
                {"Rotate", Global("param_Rotates"), 50}});
    // Columns 2 (scale) and 3 (rotate) become tick columns that switch between the off and on
    // images.
    for (const int32_t choice : {2, 3})
        MakeTickColumn(m_symbolList, choice, {m_symbolOffImage, m_symbolOnImage}, "Disable", "Enable");
}

void CMepSettingsDialog::SetUpDimensionColumns() {
    // Only the general dimension list gets tick images; the segment list holds plain values.
    m_dimensionOffImage = m_generalDimensions.AddImage("Rerurevidez/Standard Images/Invisible.png");
    m_dimensionOnImage = m_generalDimensions.AddImage("Rerurevidez/Standard Images/Checkmark.png");
    m_generalDimensions.EnableSingleLineSelection(true);
    AddColumns(m_generalDimensions, {{"ND", Global("param_ND"), 75},
                                     {"W", Global("param_UseAsWidth"), 100},
                                     {"H", Global("param_UseAsHeight"), 100},
                                     {"Lists", Global("param_UseInLists"), 100},
                                     {"Sizing", Global("param_UseForSizing"), 100}});
    // Columns 1 to 4 (width, height, lists, sizing) are tick columns; column 0, ND, stays text.
    for (int32_t flag = 1; flag <= 4; ++flag)
        MakeTickColumn(m_generalDimensions, flag, {m_dimensionOffImage, m_dimensionOnImage}, "Disable", "Enable");
    AddColumns(m_segmentDimensions, {{"ND", Global("param_ND"), 75},
                                     {"OD", Global("param_OD"), 75},
                                     {"ID", Global("param_ID"), 75},
                                     {"T", Global("param_Thickness"), 100},
                                     {"ML", Global("param_MaxLength"), 100}});
    m_generalDimensions.EnableSorting(false);
    m_segmentDimensions.EnableSorting(false);
}

// Copies the stored settings into the members and the fitting-line controls; the custom angle
// string is split into numbers.
void CMepSettingsDialog::ReadSettingsIntoMembers() {
    const MEPSettings& s = *m_settings;
    m_extrudeContent = s.Performance_ExtrudeContent;
    m_performanceMode = s.PerformanceMode;
    m_responsiveDragging = s.DoResponsiveDragging;
    m_segmentise = s.Segmentise;
    m_angleMode = s.AngleSetting;
    m_angleIncrement = s.AngleIncrement;
    m_customAngles = SplitAngles(s.CustomAngles);
    // The six symbols in fixed order, the same order as FillSymbolList's keys and
    // WriteMembersIntoSettings's targets.
    m_symbols = {s.Symbol_Rise, s.Symbol_Down, s.Symbol_EllUp, s.Symbol_EllDown, s.Symbol_TeeUp, s.Symbol_TeeDown};
    // Electrical adds the three tick marks as entries 6 to 8. They carry a name only, with no
    // scaling or turning, and their kind is not set.
    if (m_discipline == Discipline::kElectrical)
        for (const TXString& tickMark : {s.TickMark_HotWire, s.TickMark_NeutralWire, s.TickMark_GroundWire})
            m_symbols.push_back({tickMark, false, false, MEPSettingsSymbol::kNotSet});
    m_showFittingLines.SetState(s.ShowFittingLines);
    m_fittingLinesBySize.SetState(s.FittingLines_BySize);
    // By size and by length are the two sides of one choice, so each is set to the other's
    // opposite.
    m_fittingLinesByLength.SetState(!s.FittingLines_BySize);
    m_fittingLineLength.SetValue(s.FittingLines_Length, RVEditRealKind::kLength);
}

// Rebuilds the symbol rows: one for each entry, up to the nine known keys. Each row's data is its
// index in m_symbols.
void CMepSettingsDialog::FillSymbolList() {
    static constexpr const char* kSymbolKeys[] = {"Symbol_Rise",      "Symbol_Down",          "Symbol_EllUp",
                                                  "Symbol_EllDown",   "Symbol_TeeUp",         "Symbol_TeeDown",
                                                  "TickMark_HotWire", "TickMark_NeutralWire", "TickMark_GroundWire"};
    m_symbolList.DeleteAllRows();
    for (size_t i = 0; i < m_symbols.size() && i < std::size(kSymbolKeys); ++i) {
        const MEPSettingsSymbol& symbol = m_symbols[i];
        const int32_t row = m_symbolList.AddRow(Settings(kSymbolKeys[i]), static_cast<int64_t>(i));
        // A row the list refused is skipped.
        if (row < 0) continue;
        m_symbolList.GetCell(row, 1).SetText(symbol.Name);
        // Tick marks neither scale nor turn.
        const bool tickMark = i >= 6;
        m_symbolList.GetCell(row, 2).SetIndexValue(tickMark        ? m_symbolNoneImage
                                                   : symbol.Scales ? m_symbolOnImage
                                                                   : m_symbolOffImage);
        // Rise and drop point along the run and do not turn.
        const bool turns = symbol.Kind != MEPSettingsSymbol::kRise && symbol.Kind != MEPSettingsSymbol::kDown;
        // Example: a Rise entry that scales shows on under Scale and none under Rotate; an EllUp
        // entry that does not rotate shows off under Rotate.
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
    // Row data is the index in the now sorted angles: {45, 15} becomes row 15 with data 0 and row
    // 45 with data 1.
    for (size_t i = 0; i < m_customAngles.size(); ++i) {
        TXString text;
        gSDK->NumberToText(RVNumberFormat::kPlain, 0, 0, m_customAngles[i], text);
        m_customAngleList.AddRow(text, static_cast<int64_t>(i));
    }
}

// ---- Enable rules ----

void CMepSettingsDialog::OnUpdateUI() {
    // The enable rules are worked out again from the current control states on each update.
    RVUndoDialog::OnUpdateUI();
    const bool custom = m_anglesCustom.GetState();
    m_customAngleList.Enable(custom);
    m_addAngle.Enable(custom);
    // Remove needs exactly one selected angle.
    m_removeAngle.Enable(custom && m_customAngleList.GetSelectedCount() == 1);
    m_angleIncrementField.Enable(m_anglesByIncrement.GetState());

    const int32_t symbolRow = m_symbolList.GetFirstSelectedRow();
    // A selected row must lie inside the list. Edit also needs a named symbol at that index,
    // because an empty name has nothing to edit.
    const bool symbolChosen = symbolRow >= 0 && symbolRow < m_symbolList.GetRowCount();
    m_symbolPreview.Enable(symbolChosen);
    m_chooseSymbol.Enable(symbolChosen);
    m_clearSymbol.Enable(symbolChosen);
    m_editSymbol.Enable(symbolChosen && static_cast<size_t>(symbolRow) < m_symbols.size() &&
                        !m_symbols[static_cast<size_t>(symbolRow)].Name.IsEmpty());

    const int32_t familyRow = m_familyTypeList.GetFirstSelectedRow();
    // Removing needs a selected row, which may be a family row or a type row.
    m_removeFamilyType.Enable(familyRow >= 0 && familyRow < m_familyTypeList.GetRowCount());

    // The size buttons act on the list of the pane shown.
    const RVListBrowserCtrl& sizes =
        m_componentTabs.GetSelectedPaneIndex() == 1 ? m_segmentDimensions : m_generalDimensions;
    // Pane index 1 is the segment list and any other index is the general list. Edit and delete
    // need exactly one selected row.
    const bool oneDimension = sizes.GetSelectedCount() == 1;
    m_editDimension.Enable(oneDimension);
    m_deleteDimension.Enable(oneDimension);
    const int32_t material = m_materialChoices.GetSelectedIndex();
    // The index must fall inside m_materials, which is empty when the material support was
    // missing.
    const bool materialChosen = material >= 0 && static_cast<size_t>(material) < m_materials.size();
    m_generalDimensions.Enable(materialChosen);
    // The general dimension list and adding a dimension both need a chosen material.
    m_newDimension.Enable(materialChosen);
    // The placeholder material stands for none and is never edited.
    const bool realMaterial =
        materialChosen && m_materials[static_cast<size_t>(material)].Name != kPlaceholderMaterialName;
    m_editMaterial.Enable(realMaterial);
    m_deleteMaterial.Enable(realMaterial);
    m_duplicateMaterial.Enable(realMaterial);

    // Edit and remove need exactly one selected row in their own list.
    m_editInsulation.Enable(m_insulationList.GetSelectedCount() == 1);
    m_removeInsulation.Enable(m_insulationList.GetSelectedCount() == 1);
    m_editLining.Enable(m_liningList.GetSelectedCount() == 1);
    m_removeLining.Enable(m_liningList.GetSelectedCount() == 1);
    // Level actions follow SelectedLevel, not a bare row count.
    const bool levelChosen = SelectedLevel() != nullptr;
    m_editLevel.Enable(levelChosen);
    m_removeLevel.Enable(levelChosen);
}

// ---- Handlers ----

void CMepSettingsDialog::OnButtonClicked(int32_t itemId, RVDialogEventArgs& /*args*/) {
    // Sends each button to its group's handler, passing the id so the handler knows which action
    // to take; ids not listed are ignored.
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
    // Only the material pull-down reacts: the dimension lists are refilled for the new material.
    if (itemId == kMaterials) FillDimensionLists();
}

void CMepSettingsDialog::OnListBrowserEvent(int32_t itemId, RVListBrowserEventArgs& args) {
    // Each list has its own handler; the level handler takes no event arguments.
    if (itemId == kGeneralDimensions) OnDimensionListEvent(args);
    if (itemId == kFamilyTypes) OnFamilyTypeListEvent(args);
    if (itemId == kSymbols) OnSymbolListEvent(args);
    if (itemId == kLevels) OnLevelListEvent();
}

// ---- OK ----

void CMepSettingsDialog::WriteMembersIntoSettings() {
    // Writes the members and control states back into the settings, in the member that Save stores
    // next.
    MEPSettings& s = *m_settings;
    // The first checked radio sets the mode; if none is checked, the mode read at setup stays.
    if (m_anglesByDocument.GetState())
        m_angleMode = kByDocument;
    else if (m_anglesByMaterial.GetState())
        m_angleMode = kByMaterial;
    else if (m_anglesByIncrement.GetState())
        m_angleMode = kByIncrement;
    else if (m_anglesCustom.GetState())
        m_angleMode = kCustom;
    // The six symbols are written only when the list holds all of them.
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
    // Tick marks need all nine entries, and only their names are stored.
    if (m_discipline == Discipline::kElectrical && m_symbols.size() >= 9) {
        s.TickMark_HotWire = m_symbols[6].Name;
        s.TickMark_NeutralWire = m_symbols[7].Name;
        s.TickMark_GroundWire = m_symbols[8].Name;
    }
    s.PerformanceMode = m_performanceMode;
    s.Performance_ExtrudeContent = m_extrudeContent;
    s.DoResponsiveDragging = m_responsiveDragging;
    s.AngleSetting = m_angleMode;
    // Custom angles are joined with ";", the form SplitAngles reads back.
    s.CustomAngles = JoinAngles(m_customAngles);
    s.AngleIncrement = m_angleIncrement;
    s.ShowFittingLines = m_showFittingLines.GetState();
    s.FittingLines_BySize = m_fittingLinesBySize.GetState();
    // The length is stored even when by size is chosen.
    s.FittingLines_Length = m_fittingLineLength.GetValue(RVEditRealKind::kLength);
    s.Segmentise = m_segmentise;
}

void CMepSettingsDialog::OnDefaultButton() {
    // Clears the selection inside the dialog's undo scope before anything is written.
    DeselectAll(&m_undoScope);
    WriteMembersIntoSettings();
    // The settings go into the document inside the dialog's step, which
    // Cancel takes back. The shared files are no part of the document: every
    // file this OK may write is kept first and, when any write fails, all of
    // them are put back, so a refused OK leaves nothing on disk.
    if (!m_settings->Save()) return;
    // Backs up the user's resource files so that a failed write can be undone.
    Norvaskel::FilesBackup backup(RVFolderSelector::kResources, RVFolderUser::kUser);
    // Materials are backed up only if they changed; the discipline files always are. If the backup
    // fails, an alert shows and OK returns before any file is written.
    const bool kept = (!m_materialsChanged || MaterialFolder(m_discipline).KeepFiles(backup, m_materials)) &&
                      KeepDisciplineFiles(backup);
    if (!kept) {
        gSDK->ShowErrorAlert(Settings("Alert_MaterialsNotSaved_Title"), Settings("Alert_MaterialsNotSaved_Advice"));
        return;
    }
    // Materials are written only if changed, then the discipline files; if either write fails, the
    // backup is restored and the base OK is not reached.
    if ((m_materialsChanged && !StoreMaterials()) || !StoreDisciplineFiles()) {
        backup.Restore();
        // The held catalogue follows the folder back.
        if (m_materialsChanged) ReloadHeldMaterials();
        return;
    }
    // After a full save the flag is cleared and objects are redrawn from the changes; only then
    // does the base OK run.
    m_materialsChanged = false;
    RefreshAfterSave();
    RVUndoDialog::OnDefaultButton();
}

// Has the material support reload the discipline's catalogue; without the support nothing happens.
void CMepSettingsDialog::ReloadHeldMaterials() const {
    const RVCOMPtr<RerureVidez::Objects::IMEPMaterialSupport> support(RerureVidez::Objects::IMEPMaterialSupport::kID);
    if (support) support->ReloadMaterials(ToCode(m_discipline));
}

void CMepSettingsDialog::RefreshAfterSave() {
    // before is the snapshot from OnSetup; after is the settings just saved.
    const MEPSettings& before = *m_settingsAtSetup;
    const MEPSettings& after = *m_settings;
    // Components are reset when their drawing settings changed, and label instances when label
    // texts changed.
    if (ComponentDrawingChanged(before, after)) ResetAllMEPComponents(m_discipline);
    if (LabelTextsChanged(before, after)) ResetAllInstances(Kinds::MEPLabel::kName, true);
    if (!m_changedFamilyTypeIds.empty()) {
        // Collects the id of every system of each changed family type; circuit objects are updated
        // only when there is at least one.
        std::vector<int32_t> systems;
        for (const int32_t familyType : m_changedFamilyTypeIds)
            for (const MEPSystemRecord& system : GetSystemsOfFamilyType(m_discipline, familyType))
                systems.push_back(system.Id);
        if (!systems.empty()) UpdateCircuitObjects(systems);
    }
    // Changed tick marks update circuit objects with an empty id list.
    if (m_discipline == Discipline::kElectrical && TickMarksChanged(before, after)) UpdateCircuitObjects({});
    // Devices standing on an edited reference level move with it.
    if (m_discipline == Discipline::kElectrical)
        ResetObjectsOnLevels(ElectricalDeviceObjectNames(), m_changedLevelIndexes);
}

// Returns true when the material support is missing or when it saves the list. Otherwise it
// returns false, after an alert unless the save had already refused a name.
bool CMepSettingsDialog::StoreMaterials() {
    const RVCOMPtr<RerureVidez::Objects::IMEPMaterialSupport> support(RerureVidez::Objects::IMEPMaterialSupport::kID);
    if (!support) return true;
    if (support->SaveMaterials(ToCode(m_discipline), m_materials)) return true;
    // A name no file can have was refused with its own alert already.
    const bool namesStorable = std::all_of(m_materials.begin(), m_materials.end(), [](const MaterialRecord& m) {
        // The placeholder counts as storable, because it is never edited.
        return m.Name == kPlaceholderMaterialName || IsStorableMaterialName(m.Name);
    });
    if (namesStorable)
        gSDK->ShowErrorAlert(Settings("Alert_MaterialsNotSaved_Title"), Settings("Alert_MaterialsNotSaved_Advice"));
    return false;
}

}  // namespace RVFC::RVUI
