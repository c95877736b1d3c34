/*
 * The organisation browser: the user picks a plug-in object type or a symbol, the dialog collects
 * the matching objects, and it reads the records and fields of one reference object into m_records
 * and m_fields. From these it fills the record list and the object list. Buttons hand the selected
 * objects to the bulk editor, select them in the drawing, or make a report worksheet from the same
 * model. The filter check boxes persist in the dialog's saved settings, and the selector and
 * descent choices persist in the organisation record format. Modifications go through m_undoScope,
 * with each edited object recorded at most once.
 */
#include "organisation/browser/CAOE_Dialog.h"

#include <algorithm>

#include "core/host/ModuleRecordFormats.h"
#include "core/host/ObjectCollector.h"
#include "core/host/RecordOperations.h"
#include "organisation/browser/AOE_EditDialog.h"
#include "organisation/browser/AoeReport.h"
#include "organisation/browser/RecordCollection.h"
#include "rvfc/HostStrings.h"
#include "rvfc/RVRecordFormatObj.h"
#include "rvfc/SDKLayer.h"
#include "rvfc/ui/CStandardEditTextBoxDlg.h"
#include "sdk/SDKUndo.h"
#include "ui/dialogs/CChooseResourceDialog.h"
#include "ui/dialogs/ControlHandlers.h"
#include "ui/dialogs/DialogLayout.h"
#include "ui/dialogs/DialogSizes.h"
#include "ui/dialogs/DialogTexts.h"

namespace Norvaskel {

using RVFC::LoadHostString;
using RVFC::RVUI::CDialogEventHandlerTable;
using RVFC::RVUI::RVListBrowserEventArgs;

namespace {

// The first item of both the type and the symbol menu; a name equal to it counts as nothing
// chosen.
constexpr const char* kNoChoice = "-";
// The menu index is what m_selector stores, so the order here is the stored meaning.
constexpr const char* kSelectorTexts[] = {
    "allSelected", "allEditable", "allVisible", "allDrawing", "allSymbolDefs", "allSelectedAndEditable", "allObjects"};
constexpr const char* kDescentTexts[] = {"descendNone", "descendIntoGroups", "descendIntoAll", "descendIntoViewports",
                                         "descendIntoAuxLists"};
// Parallel to kDescentTexts: menu index i stands for kDescentFlags[i], and the flag, not the
// index, is what m_descend stores.
constexpr int16_t kDescentFlags[] = {0, 32, 64, 128, 256};
// Same order as the flag arrays built in OnSetup and OnClose: hidden records, IFC records, red
// fields, orange fields.
constexpr const char* kFilterKeys[] = {"Filter/CB_ShowHiddenRecords", "Filter/CB_ShowIfcRecords",
                                       "Filter/CB_ShowRedFields", "Filter/CB_ShowOrangeFields"};
constexpr const char* kAppMenus = "Rerurevidez/Strings/4351 AppMenus.rvstrings";

TXString Org(const char* key) { return TXString::LoadLocalized("OrganisationObjects", key); }
using Norvaskel::DialogTexts::Global;

// Reverse lookup of a stored flag; a value in no slot gives -1, and the descent menu is then left
// as it is.
int32_t DescentIndexOf(int16_t flag) {
    for (int32_t i = 0; i < 5; ++i)
        if (kDescentFlags[i] == flag) return i;
    return -1;
}

}  // namespace

CAOE_Dialog::CAOE_Dialog() : RVHandlerTableDialog(RVUndoEvent::kCommand, "Organisation - objects") {
    SetSavedSettingsCategory(DialogTexts::SettingsCategory("/Organisation_-_Objects"));
    AddChildContainer(m_objectPane);
    AddChildContainer(m_settingsPane);
}

bool CAOE_Dialog::CreateDialogLayout() {
    using namespace RVFC::RVUI;
    // If the OK/Cancel frame cannot be made, no layout is built and the dialog is not created.
    if (!CreateOkCancelDialog(*this, Org("Dialog_Title"), false, true)) return false;
    // The tab control comes first; both panes are placed in it so that they share its area.
    LayoutTable rows{
        {.control = &m_tabs, .place = First()},
        Labelled(&m_objectPane, PaneOf(m_tabs), Org("Dialog_T_ObjectData")),
        Labelled(&m_settingsPane, PaneOf(m_tabs),
                 LoadHostString("Rerurevidez/Strings/2103 Misc (for GetMiscStr).rvstrings", "49")),
    };
    AddObjectPaneLayout(rows);
    // The settings pane: which records and fields show.
    const auto check = [](RVCheckButtonCtrl& control, const char* key) {
        return Labelled(&control, {}, Org(key), Org((std::string(key) + "_Help").c_str()));
    };
    rows.push_back(Labelled(&m_recordSettings, FirstIn(m_settingsPane), Org("Dialog_GB_RecordSettings")));
    AddStacked(rows, FirstIn(m_recordSettings),
               {check(m_showHiddenRecordsBox, "Dialog_CB_ShowHiddenRecords"),
                check(m_showIfcRecordsBox, "Dialog_CB_ShowIfcRecords")});
    rows.push_back(Labelled(&m_fieldSettings, Below(m_recordSettings), Org("Dialog_GB_RecordFieldSettings")));
    AddStacked(rows, FirstIn(m_fieldSettings),
               {check(m_showRedFieldsBox, "Dialog_CB_ShowRedFields"),
                check(m_showOrangeFieldsBox, "Dialog_CB_ShowOrangeFields")});
    return BuildLayout(*this, rows);
}

// What to list, the records, the objects, and what to do with them.
void CAOE_Dialog::AddObjectPaneLayout(RVFC::RVUI::LayoutTable& rows) {
    using namespace RVFC::RVUI;
    using DialogSizes::kFieldWidth;
    // Places a right-aligned caption of the common field width under another control.
    const auto caption = [](RVControl& above, RVRightStaticTextCtrl& control, const TXString& text) {
        return LayoutRow{.control = &control, .place = Below(above), .text = text, .width = kFieldWidth};
    };
    rows.push_back({.control = &m_objectTypeLabel,
                    .place = FirstIn(m_objectPane),
                    .text = Org("Dialog_ST_SelectObject"),
                    .width = kFieldWidth});
    rows.push_back(Sized(&m_objectType, RightOf(m_objectTypeLabel), 30, 0, Org("Dialog_PD_SelectObject_Help")));
    rows.push_back(caption(m_objectTypeLabel, m_symbolLabel,
                           LoadHostString("Rerurevidez/Strings/5300 Dialog Titles.rvstrings", "1")));
    AddSideBySide(
        rows, RightOf(m_symbolLabel),
        {Sized(&m_symbol, {}, 30, 0, Org("Dialog_PD_SelectSymbol_Help")), Labelled(&m_addSymbol, {}, "Add symbol")});
    AddStacked(rows, Below(m_symbolLabel),
               {Labelled(&m_recordsLabel, {}, Org("Dialog_GB_Records")),
                Sized(&m_recordList, {}, 120, 15, Org("Dialog_LB_Records_Help"))});
    AddSideBySide(
        rows, Below(m_recordList),
        {Labelled(&m_showAll, {}, LoadHostString("Rerurevidez/Strings/MacAppMenu.rvstrings", "ShowAll")),
         Labelled(&m_hideAll, {}, Org("Dialog_PB_DeSelectAllRecords"), Org("Dialog_PB_DeSelectAllRecords_Help")),
         Labelled(&m_filter.caption, {}, Global("param_Filter") + ":"),
         Sized(&m_filter, {}, kFieldWidth, 1, Org("Dialog_ET_Filter_Help"))});
    AddStacked(rows, Below(m_showAll),
               {Labelled(&m_objectsLabel, {}, Org("Dialog_GB_Objects")),
                Sized(&m_selectorMenu, {}, 20, 0, Org("Dialog_PD_Selector_Help"))});
    rows.push_back(Sized(&m_descentMenu, RightOf(m_selectorMenu), 20, 0, Org("Dialog_PD_Descent_Help")));
    rows.push_back(Sized(&m_objectList, Below(m_selectorMenu), 120, 15, Org("Dialog_LB_Objects_Help")));
    AddSideBySide(
        rows, Below(m_objectList),
        {Labelled(&m_selectAllRows, {}, LoadHostString(kAppMenus, "34"), LoadHostString(kAppMenus, "34")),
         Labelled(&m_deselectAllRows, {}, LoadHostString(kAppMenus, "185"), LoadHostString(kAppMenus, "185")),
         Labelled(&m_edit, {}, TXString::LoadLocalized("Dialog", "Edit"), Org("Dialog_PB_EditObjects_Help")),
         Labelled(&m_report, {}, LoadHostString(kAppMenus, "172"), Org("Dialog_PB_CreatReport_Help")),
         Labelled(&m_selectInDrawing, {}, Org("Dialog_PB_SelectObject"), Org("Dialog_PB_SelectObject_Help"))});
}

void CAOE_Dialog::OnDefineDataExchange() {
    AddPullDownTextBinding(kTypeChoice, &m_objectTypeName);
    AddPullDownTextBinding(kSymbol, &m_symbolName);
    AddCheckBinding(kShowRedFields, &m_showRedFields);
    AddCheckBinding(kShowOrangeFields, &m_showOrangeFields);
    AddCheckBinding(kShowHiddenRecords, &m_showHiddenRecords);
    AddCheckBinding(kShowIfcRecords, &m_showIfcRecords);
    AddTextBinding(kFilter, &m_filterText);
}

// Pull-down changes refresh the objects, list events go to OnListEvent, buttons go to OnButton,
// and every filter control refills the record list.
void CAOE_Dialog::BuildEventHandlers(CDialogEventHandlerTable<CAOE_Dialog>& table) {
    for (const int32_t item : {kTypeChoice, kSymbol, kSelector, kDescent})
        CallOnControl<&CAOE_Dialog::OnPullDownChanged>(table, item);
    for (const int32_t item : {kRecordList, kObjectList})
        table[item].listBrowserHandler = [](CAOE_Dialog* dialog, int32_t id, RVListBrowserEventArgs& args) {
            dialog->OnListEvent(id, args);
        };
    for (const int32_t item :
         {kShowAll, kHideAll, kSelectAllRows, kDeselectAllRows, kEdit, kReport, kSelectInDrawing, kAddSymbol})
        CallOnControl<&CAOE_Dialog::OnButton>(table, item);
    for (const int32_t item : {kShowHiddenRecords, kShowIfcRecords, kShowRedFields, kShowOrangeFields, kFilter})
        CallOnControl<&CAOE_Dialog::FillRecordList>(table, item);
}

void CAOE_Dialog::OnSetup() {
    // The base setup runs first, before the menus are filled and items selected.
    RVUndoDialog::OnSetup();
    for (const char* text : kSelectorTexts) m_selectorMenu.AddItem(text);
    for (const char* text : kDescentTexts) m_descentMenu.AddItem(text);

    // When the organisation format cannot be had, the member defaults for selector and descent
    // stay.
    const RVFC::RVObjects::RVRecordFormatObj choice(GetOrCreateOrganisationObjectsRecord());
    if (choice) {
        m_selector = static_cast<int16_t>(choice.GetOptionalFieldInt("Selector"));
        m_descend = static_cast<int16_t>(choice.GetOptionalFieldInt("Descend"));
    }
    // The selector menu must already hold its seven texts for this index to select an item.
    m_selectorMenu.SelectIndex(m_selector);
    if (const int32_t descent = DescentIndexOf(m_descend); descent >= 0) m_descentMenu.SelectIndex(descent);

    m_tabs.SetEdgeBinding(true, true, true, true);
    m_objectPane.SetEdgeBinding(true, true, true, true);
    m_settingsPane.SetEdgeBinding(true, true, true, true);
    m_recordList.SetEdgeBinding(true, true, true, true);
    // The controls below the record list share one edge binding, while the object list keeps its
    // own.
    for (RVFC::RVUI::RVControl* control : std::initializer_list<RVFC::RVUI::RVControl*>{
             &m_showAll, &m_hideAll, &m_filter.caption, &m_filter, &m_objectsLabel, &m_selectorMenu, &m_descentMenu,
             &m_selectAllRows, &m_deselectAllRows, &m_edit, &m_report, &m_selectInDrawing})
        control->SetEdgeBinding(true, false, false, true);
    m_objectList.SetEdgeBinding(true, true, false, true);

    TXString stored;
    // Defaults are written only when nothing is stored, so an existing user value is never
    // overwritten here.
    if (!ReadSavedSetting("Filter/RG_ShowParametricObjectsOnly", stored))
        WriteSavedSetting("Filter/RG_ShowParametricObjectsOnly", "TRUE");
    if (!ReadSavedSetting("Filter/RB_ShowIFCRecord", stored)) WriteSavedSetting("Filter/RB_ShowIFCRecord", "FALSE");

    // The images are added before the visibility column's choices refer to them.
    m_invisibleImage = m_recordList.AddImage("Rerurevidez/Standard Images/Invisible.png");
    m_visibleImage = m_recordList.AddImage("Rerurevidez/Standard Images/Visible.png");
    const TXString recordStrings = "Rerurevidez/Strings/4075 Create Record Format Dlg.rvstrings";
    m_recordList.AddColumn(Global("param_Nr"), "LB_Records/Col.1", 50);
    m_recordList.AddColumn(LoadHostString("Rerurevidez/Strings/9010 Resource Browser.rvstrings", "155"),
                           "LB_Records/Col.2", 150);
    m_recordList.AddColumn(LoadHostString(recordStrings, "6"), "LB_Records/Col.3", 150);
    m_recordList.AddColumn(Org("Dialog_LB_Records_C4"), "LB_Records/Col.4", 150);
    m_recordList.AddColumn(LoadHostString("Rerurevidez/Strings/201 Class Column Name strings.rvstrings", "1"),
                           "LB_Records/Col.5", 100);
    m_recordList.AddColumn(LoadHostString(recordStrings, "7"), "LB_Records/Col.6", 150);
    // The visibility column offers two choices, each shown with its image.
    RVFC::RVUI::ListBrowserColumn visibility = m_recordList.GetColumn(kVisibilityColumn);
    visibility.SetColumnKind(3);
    visibility.SetOption(943, 3);
    const TXString layerStrings = "Rerurevidez/Strings/5000 Layers.rvstrings";
    visibility.AddChoice(LoadHostString(layerStrings, "6"), m_visibleImage);
    visibility.AddChoice(LoadHostString(layerStrings, "8"), m_invisibleImage);

    m_objectList.EnableSingleLineSelection(false);
    LoadObjectTypes();
    FillSymbolMenu();

    // Only an exact stored "TRUE" turns a filter on; a missing key leaves it off.
    bool* const flags[] = {&m_showHiddenRecords, &m_showIfcRecords, &m_showRedFields, &m_showOrangeFields};
    for (size_t i = 0; i < 4; ++i) {
        TXString value;
        *flags[i] = ReadSavedSetting(kFilterKeys[i], value) && value == "TRUE";
    }
    UpdateData(true);
}

void CAOE_Dialog::OnClose() {
    // Column settings and filter flags are saved before the base close runs.
    SaveColumnSettings();
    const bool flags[] = {m_showHiddenRecords, m_showIfcRecords, m_showRedFields, m_showOrangeFields};
    for (size_t i = 0; i < 4; ++i) WriteSavedSetting(kFilterKeys[i], flags[i] ? "TRUE" : "FALSE");
    RVFC::RVObjects::RVRecordFormatObj choice(GetOrCreateOrganisationObjectsRecord());
    if (choice) {
        // The format is recorded in the open undo step before its fields change.
        m_undoScope.RecordBeforeModify(choice.GetHandle());
        // Only the next opening's starting choices; a format the document
        // held without the fields opens with the defaults.
        RVFC::IgnoreWriteFailure(choice.SetFieldInt("Selector", m_selector));
        RVFC::IgnoreWriteFailure(choice.SetFieldInt("Descend", m_descend));
    }
    RVUndoDialog::OnClose();
}

void CAOE_Dialog::OnUpdateUI() {
    RVUndoDialog::OnUpdateUI();
    const bool hasRecordRows = m_recordList.GetRowCount() > 0;
    const bool hasObjectRows = m_objectList.GetRowCount() > 0;
    const bool hasSelection = m_objectList.GetSelectedCount() > 0;
    const int32_t columns = m_objectList.GetColumnCount();
    m_showAll.Enable(hasRecordRows);
    m_hideAll.Enable(hasRecordRows);
    // Edit needs at least one field column beyond the fixed ones and a selected row; Report needs
    // any column at all.
    m_edit.Enable(columns > kFixedObjectColumns && hasSelection);
    m_deselectAllRows.Enable(hasSelection);
    m_selectAllRows.Enable(hasObjectRows);
    m_selectInDrawing.Enable(hasSelection);
    m_report.Enable(columns > 0);
}

BrowserFilters CAOE_Dialog::Filters() const {
    // Brace order must follow the BrowserFilters members: text, hidden records, IFC records, red
    // fields, orange fields.
    return {m_filterText, m_showHiddenRecords, m_showIfcRecords, m_showRedFields, m_showOrangeFields};
}

// --- Choosing what to browse ---------------------------------------------

void CAOE_Dialog::OnPullDownChanged(int32_t item) {
    // Choosing a type resets the symbol menu and name, and choosing a symbol resets the type, so
    // only one of them drives the object search.
    switch (item) {
        case kTypeChoice:
            m_symbol.SelectIndex(0);
            m_symbolName.Clear();
            RefreshObjects(RVObjectType::kParametric, m_objectTypeName);
            return;
        case kSymbol:
            m_objectType.SelectIndex(0);
            m_objectTypeName.Clear();
            RefreshObjects(RVObjectType::kSymbol, m_symbolName);
            return;
        case kDescent: {
            const int32_t index = m_descentMenu.GetSelectedIndex();
            // An index out of range leaves m_descend as it was.
            if (index >= 0 && index < 5) m_descend = kDescentFlags[index];
            break;
        }
        case kSelector: {
            const int32_t index = m_selectorMenu.GetSelectedIndex();
            if (index >= 0 && index < 7) m_selector = static_cast<int16_t>(index);
            break;
        }
        default:
            return;
    }
    // After a selector or descent change the search is redone with the chosen type if its menu is
    // past "-", else with the symbol, which may be "-" and then find nothing.
    if (m_objectType.GetSelectedIndex() > 0)
        RefreshObjects(RVObjectType::kParametric, m_objectTypeName);
    else
        RefreshObjects(RVObjectType::kSymbol, m_symbolName);
}

void CAOE_Dialog::RefreshObjects(int16_t type, const TXString& name) {
    // Column settings are saved before the columns are rebuilt from the new model.
    SaveColumnSettings();
    m_foundObjects.clear();
    m_records.clear();
    m_fields.clear();
    // With no name no objects are collected, but records are still read, so the lists are rebuilt
    // empty.
    if (!name.IsEmpty() && name != kNoChoice) {
        ObjectCollector collector;
        collector.CollectByTypeAndName(m_foundObjects, TraversalCode(), type, name);
    }
    CollectRecords();
    FillRecordList();
    FillObjectList();
}

RVHandle CAOE_Dialog::GetReferenceObject(bool& temporary) const {
    temporary = false;
    // The first found object serves when there is one; otherwise a scratch object is made from the
    // choice.
    if (!m_foundObjects.empty()) return m_foundObjects.front();
    const bool byType = !m_objectTypeName.IsEmpty() && m_objectTypeName != kNoChoice;
    const bool bySymbol = !m_symbolName.IsEmpty() && m_symbolName != kNoChoice;
    RVHandle object = nullptr;
    // When both or neither of type and symbol are chosen, no object is made and the result is
    // null.
    if (bySymbol && !byType) {
        const RVHandle definition = gSDK->FindObjectByName(m_symbolName);
        // A symbol instance is made only when the name finds a symbol definition.
        if (definition && gSDK->GetObjectTypeCode(definition) == RVObjectType::kSymbolDefinition)
            object = gSDK->CreateSymbolInstance(definition, {0, 0, 0}, 0);
    } else if (byType && !bySymbol) {
        // A scratch object, made outside the step and deleted after use.
        object = gSDK->CreateParametricAtPoint(m_objectTypeName, 0, 0, 0, 0);
        // When placing at a point makes nothing, creation on a path is tried.
        if (!object) object = gSDK->CreateParametricOnPath(m_objectTypeName, nullptr, nullptr);
    }
    // `temporary` is true exactly when this call created the object, which the caller must then
    // delete.
    temporary = object != nullptr;
    return object;
}

void CAOE_Dialog::CollectRecords() {
    bool temporary = false;
    const RVHandle reference = GetReferenceObject(temporary);
    Norvaskel::CollectRecords(reference, m_records, m_fields);
    // The scratch object is deleted once its records have been read, so it is not left in the
    // drawing.
    if (temporary) gSDK->DeleteObject(reference, 0);
}

void CAOE_Dialog::LoadObjectTypes() {
    m_objectTypeNames.clear();
    for (const auto& [name, display] : ListRecordFormats(false, true, false)) m_objectTypeNames.push_back(name);
    // Names are sorted; the menu still lists "-" first.
    std::sort(m_objectTypeNames.begin(), m_objectTypeNames.end());
    FillObjectTypeMenu();
}

void CAOE_Dialog::FillObjectTypeMenu() {
    m_objectType.DeleteAllItems();
    m_objectType.AddItem(kNoChoice);
    for (const TXString& name : m_objectTypeNames) m_objectType.AddItem(name);
}

void CAOE_Dialog::FillSymbolMenu() {
    m_symbol.DeleteAllItems();
    m_symbol.AddItem(kNoChoice);
    for (const TXString& name : m_symbolNames) m_symbol.AddItem(name);
}

// --- Buttons ----------------------------------------------------------------

void CAOE_Dialog::OnButton(int32_t item) {
    switch (item) {
        case kShowAll:
        case kHideAll:
            ShowAllFields(item == kShowAll);
            break;
        case kSelectAllRows:
        case kDeselectAllRows:
            SelectAllRows(item == kSelectAllRows);
            break;
        case kEdit:
            EditSelectedObjects();
            break;
        case kSelectInDrawing:
            SelectInDrawing();
            break;
        case kReport:
            CreateAoeReport();
            break;
        case kAddSymbol:
            AddSymbol();
            break;
        default:
            break;
    }
}

void CAOE_Dialog::SelectAllRows(bool select) {
    for (int32_t row = 0; row < m_objectList.GetRowCount(); ++row) m_objectList.SelectRow(row, select);
}

std::vector<RVHandle> CAOE_Dialog::SelectedObjects() const {
    std::vector<uint64_t> rows;
    m_objectList.GetSelectedRows(rows);
    std::vector<RVHandle> objects;
    objects.reserve(rows.size());
    for (const uint64_t row : rows) {
        // Rows map to objects through the number in the first cell, a 1-based index into
        // m_foundObjects, not through the row position. A cell "3" gives m_foundObjects[2], and
        // out-of-range numbers are skipped.
        const int64_t number = m_objectList.GetCell(static_cast<int32_t>(row), 0).GetText().ToInteger();
        if (number < 1 || static_cast<uint64_t>(number) > m_foundObjects.size()) continue;
        objects.push_back(m_foundObjects[static_cast<size_t>(number - 1)]);
    }
    return objects;
}

void CAOE_Dialog::RecordOnce(RVHandle object) {
    // The set insert succeeds only the first time, so each object is recorded before modification
    // once for the whole dialog.
    if (m_recordedObjects.insert(object).second) m_undoScope.RecordBeforeModify(object);
}

void CAOE_Dialog::EditSelectedObjects() {
    m_objectsToEdit = SelectedObjects();
    if (m_objectsToEdit.empty()) return;
    // Each object is recorded before the editor runs, so this happens even when the editor is
    // cancelled.
    for (const RVHandle object : m_objectsToEdit) RecordOnce(object);
    AOE_EditDialog editor;
    editor.SetObjects(m_objectsToEdit);
    editor.SetModel(m_records, m_fields);
    // Only OK (result 1) refills the list with the edited values.
    if (editor.RunDialog({}) == 1) FillObjectList();
}

void CAOE_Dialog::SelectInDrawing() {
    const std::vector<RVHandle> objects = SelectedObjects();
    if (objects.empty()) return;
    RVPoint2D sum;
    for (const RVHandle object : objects) {
        // Each selection change is recorded in the step before the object is selected.
        m_undoScope.RecordSelectionChange(object);
        gSDK->SetObjectSelected(object, 1);
        const RVTransformMatrix matrix = RVFC::RVObjects::RVObject(object).GetTransformMatrix();
        sum.x += matrix.offset.x;
        sum.y += matrix.offset.y;
    }
    const auto count = static_cast<double>(objects.size());
    // The view centres on the mean of the objects' offsets; objects at x 0 and 10 centre at x 5.
    // The list is not empty here, so the count is at least 1.
    gSDK->CenterViewOn({sum.x / count, sum.y / count});
}

void CAOE_Dialog::CreateAoeReport() {
    // The prompt's texts are fixed, not from a string table. Cancelling it
    // still makes the report, under the default name.
    TXString name = "MyNewReport";
    RVFC::RVUI::CStandardEditTextBoxDlg prompt("Title", "SheetName", name, "Ok", "", "");
    if (prompt.RunDialog({}) == 1) name = prompt.GetText();
    // A "-" symbol becomes empty, so the report's criteria use the object type.
    const TXString symbol = m_symbolName == kNoChoice ? TXString() : m_symbolName;
    const ReportWorksheetSpec spec =
        MakeAoeReport(name, symbol, m_objectTypeName, m_records, m_fields, m_objectList.GetColumnCount());
    // Made within the browser's step; a name the host refuses (empty, or an
    // object's already) makes no worksheet, and the user is told.
    const RVHandle worksheet = CreateReportWorksheet(spec);
    if (!worksheet) {
        gSDK->ShowErrorAlert(Org("Alert_ReportNotCreated") + TXString(" \"") + name + TXString("\""),
                             Org("Alert_ReportNotCreated_Advice"));
        return;
    }
    gSDK->ShowWorksheet(worksheet, true);
}

void CAOE_Dialog::AddSymbol() {
    RVFC::RVUI::CChooseResourceDialog chooser({}, {}, {}, {}, 0, {});
    // Nothing happens when the chooser is cancelled.
    if (chooser.RunDialog({}) != 1) return;
    const TXString name = chooser.GetSelectedResourceName();
    // Empty names and names already listed are ignored, so the menu holds each symbol once.
    if (name.IsEmpty() || std::find(m_symbolNames.begin(), m_symbolNames.end(), name) != m_symbolNames.end()) return;
    m_symbolNames.push_back(name);
    std::sort(m_symbolNames.begin(), m_symbolNames.end());
    FillSymbolMenu();
    // The new symbol becomes the chosen one and is handled as if the user had picked it in the
    // menu.
    m_symbolName = name;
    UpdateData(true);
    OnPullDownChanged(kSymbol);
}

}  // namespace Norvaskel
