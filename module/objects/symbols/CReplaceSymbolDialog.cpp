/*
 * Runs the replace-symbol dialog. The constructor collects the selected symbol instances into
 * m_instances. CreateDialogLayout builds and arranges the controls, and OnSetup restores the saved
 * options and column widths before filling the list with one row per instance, so row numbers and
 * m_instances indices stay aligned; OnDeselect removes from both together. The chosen definition
 * is stored in the thumbnail popup as an internal index and is resolved again on OK, where Replace
 * swaps every listed instance for a new one inside a single undo scope. OnClose writes the options
 * and widths back to the saved settings.
 */
#include "objects/symbols/CReplaceSymbolDialog.h"

#include <algorithm>

#include "HostStringTables.h"
#include "core/host/ObjectCollector.h"
#include "core/host/UndoScope.h"
#include "rvfc/HostStrings.h"
#include "rvfc/RVObject.h"
#include "rvfc/SDKLayer.h"
#include "ui/dialogs/CChooseResourceDialog.h"
#include "ui/dialogs/ControlHandlers.h"
#include "ui/dialogs/DialogTexts.h"

using namespace RVFC::RVUI;
using Norvaskel::UndoScope;
using RVFC::LoadHostString;

namespace {

// Every localized text of this dialog is looked up in this table by key; Text is the shorthand for
// it.
constexpr const char* kTable = "ReplaceSymbol";
// Saved-setting keys under the category set in the constructor; the three flags are stored as the
// texts TRUE and FALSE, and only an exact TRUE reads back as on.
constexpr const char* kMergeRecordsKey = "MergeRecords";
constexpr const char* kKeepSelectionKey = "KeepSelection";
constexpr const char* kChangeClassKey = "ChangeClass";
constexpr const char* kNewClassNameKey = "NewClassName";
// One key per list column, indexed 0 to 2 in the same order as the three columns added in OnSetup.
constexpr const char* kWidthKeys[] = {"LB_COL1_WIDTH", "LB_COL2_WIDTH", "LB_COL3_WIDTH"};
// Kept as text because saved settings are strings; OnSetup parses it when a stored width is
// rejected.
constexpr const char* kDefaultWidth = "175";
// FillSymbolList alternates row text between these two values; since colour starts at kBlack and
// flips on the first new name, the first run of rows normally gets kGrey.
constexpr int64_t kBlack = 0x000000;
constexpr int64_t kGrey = 0x808080;

TXString Text(const char* key) { return TXString::LoadLocalized(kTable, key); }
TXString FlagText(bool on) { return on ? "TRUE" : "FALSE"; }

// Used both for the list's name column and as the chooser's initial selection.
TXString NameOfDefinition(RVHandle instance) { return gSDK->GetObjectName(gSDK->GetSymbolDefinition(instance)); }

// The records hanging on the instance, in their order.
std::vector<RVHandle> RecordsOf(RVHandle instance) {
    // Other aux objects are skipped; an instance without records gives an empty vector, so Replace
    // copies nothing for it.
    std::vector<RVHandle> records;
    for (RVHandle aux = gSDK->GetFirstAuxObject(instance); aux; aux = gSDK->GetNextObject(aux))
        if (gSDK->GetObjectTypeCode(aux) == RVObjectType::kRecord) records.push_back(aux);
    return records;
}

}  // namespace

// The category is set before anything reads or writes a saved setting, and the selection is taken
// here, so the list shows what was selected when the dialog was built.
CReplaceSymbolDialog::CReplaceSymbolDialog() {
    SetSavedSettingsCategory(Norvaskel::DialogTexts::SettingsCategory("/ReplaceSymbolDialog"));
    CollectSelectedSymbols();
}

void CReplaceSymbolDialog::CollectSelectedSymbols() {
    // The order of the traversal becomes the order of the list rows.
    Norvaskel::ObjectCollector().CollectByType(m_instances, RVTraversal::kAllSelected, RVObjectType::kSymbol);
}

// A failure of any single control makes the whole layout fail.
bool CReplaceSymbolDialog::CreateDialogLayout() {
    // The same host string labels both the OK button and the radio button that drops the records.
    const TXString replace = LoadHostString(RVHostStrings::kObjectInfoPalette, "328");
    const TXString chooseSymbol = LoadHostString(RVHostStrings::kDialogTitles, "1");
    if (!CreateDialog(Text("menu_title"), replace, Norvaskel::DialogTexts::Cancel(), true, false, false)) return false;
    // The && chain stops at the first control that fails, so later controls are not created.
    const bool made = m_inputGroup.Create(this, Text("Dialog_GB_Input"), true) && m_list.Create(this, 75, 10) &&
                      m_deselect.Create(this, Text("Dialog_PB_DeSelect")) &&
                      m_optionsGroup.Create(this, LoadHostString(RVHostStrings::kMisc, "49"), true) &&
                      m_recordsGroup.Create(this, Text("Dialog_GB_Records"), true) &&
                      m_noRecords.Create(this, replace) &&
                      m_mergeRecords.Create(this, Text("Dialog_RB_MergeRecords")) &&
                      m_selectionGroup.Create(this, LoadHostString(RVHostStrings::kAppTools, "240"), true) &&
                      m_keepSelection.Create(this, Text("Dialog_RB_Select")) &&
                      m_dropSelection.Create(this, LoadHostString(RVHostStrings::kAppMenus, "185")) &&
                      m_classGroup.Create(this, Text("Dialog_GB_ClassSettings"), true) &&
                      m_originalClass.Create(this, Text("Dialog_RB_OriginalClass")) &&
                      m_newClass.Create(this, Text("Dialog_RB_NewClass")) && m_classPopup.Create(this, 25) &&
                      m_outputGroup.Create(this, Text("Dialog_GB_Output"), true) && m_symbol.Create(this, 0) &&
                      m_chooseSymbol.Create(this, chooseSymbol);
    if (!made) return false;

    // Items are placed relative to one another: the input group sits on top with the list and
    // Deselect side by side; the options group goes below it, holding the records and selection
    // groups side by side with the class group under records; the output group sits right of
    // options, with the symbol popup and its Choose button.
    SetFirstLayoutItem(kInputGroup);
    SetFirstGroupItem(kInputGroup, kList);
    SetRightItem(kList, kDeselect);
    SetBelowItem(kInputGroup, kOptionsGroup);
    SetFirstGroupItem(kOptionsGroup, kRecordsGroup);
    SetFirstGroupItem(kRecordsGroup, kNoRecords);
    SetBelowItem(kNoRecords, kMergeRecords);
    SetRightItem(kRecordsGroup, kSelectionGroup);
    SetFirstGroupItem(kSelectionGroup, kKeepSelection);
    SetBelowItem(kKeepSelection, kDropSelection);
    SetBelowItem(kRecordsGroup, kClassGroup);
    SetFirstGroupItem(kClassGroup, kOriginalClass);
    SetBelowItem(kOriginalClass, kNewClass);
    SetRightItem(kNewClass, kClassPopup);
    SetRightItem(kOptionsGroup, kOutputGroup);
    SetFirstGroupItem(kOutputGroup, kSymbol);
    SetRightItem(kSymbol, kChooseSymbol);

    m_deselect.SetHelpText(Text("Dialog_PB_DeSelect_Help"));
    // The symbol popup reuses the choose-symbol title as its help text.
    m_symbol.SetHelpText(chooseSymbol);
    m_list.SetHelpText(Text("Dialog_LB1_Help"));
    m_recordsGroup.SetHelpText(Text("Dialog_GB_RSupport_Help"));
    m_selectionGroup.SetHelpText(Text("Dialog_GB_SSupport_Help"));
    return true;
}

void CReplaceSymbolDialog::OnSetup() {
    // The base setup runs first, before any control is filled.
    RVDialog::OnSetup();
    // Missing settings take their defaults first, so a first run shows them.
    const auto readOrDefault = [this](const char* key, const char* fallback) {
        TXString value;
        if (!ReadSavedSetting(key, value)) {
            value = fallback;
            WriteSavedSetting(key, value);
        }
        return value;
    };
    // The return values are discarded; these calls only make sure a stored value exists, and the
    // flags are read back further down.
    readOrDefault(kMergeRecordsKey, "TRUE");
    readOrDefault(kKeepSelectionKey, "FALSE");
    readOrDefault(kChangeClassKey, "FALSE");
    TXString widths[3];
    for (int32_t column = 0; column < 3; ++column) widths[column] = readOrDefault(kWidthKeys[column], kDefaultWidth);

    m_list.SetOption(934, 0);
    m_list.SetOption(1093, 1);
    m_list.SetOption(939, 1);
    m_list.SetOption(1091, 0);
    m_list.SetOption(1075, 0);
    m_list.SetOption(1266, 1);
    const char* titles[] = {"param_Name", "param_Layer", "param_Class"};
    for (int32_t column = 0; column < 3; ++column) {
        // A width that is no number in the host's range keeps the default.
        int64_t width = widths[column].ToInteger();
        // For example, a saved 5 or 1200 becomes 175 while 250 stays; the range also keeps the
        // cast to int16_t lossless.
        if (width < 11 || width > 999) width = TXString(kDefaultWidth).ToInteger();
        m_list.AddPlainColumn(TXString::LoadLocalized("Global", titles[column]), static_cast<int16_t>(width));
    }
    m_list.SetEdgeBinding(true, true, true, true);
    // Filled only after the three columns exist, since rows write cells 0 to 2.
    FillSymbolList();

    TXString value;
    // The defaults written above make these reads normally succeed; any text other than TRUE gives
    // false.
    if (ReadSavedSetting(kMergeRecordsKey, value)) m_mergeRecordsFlag = value == "TRUE";
    if (ReadSavedSetting(kKeepSelectionKey, value)) m_keepSelectionFlag = value == "TRUE";
    if (ReadSavedSetting(kChangeClassKey, value)) {
        m_changeClassFlag = value == "TRUE";
        // The class name is read only together with the change-class flag.
        ReadSavedSetting(kNewClassNameKey, m_newClassName);
    }
    // Only the "off" member of each radio pair is set here; the "on" members are bound to the
    // flags, and UpdateData(true) below pushes the flags into them.
    m_noRecords.SetState(!m_mergeRecordsFlag);
    m_dropSelection.SetState(!m_keepSelectionFlag);
    m_originalClass.SetState(!m_changeClassFlag);
    // A saved class name that the popup does not list is added as an item so it can still be shown
    // selected; Replace creates the class on OK.
    if (m_changeClassFlag && !m_newClassName.IsEmpty() && !m_classPopup.SelectItem(m_newClassName)) {
        m_classPopup.AddItem(m_newClassName);
        m_classPopup.SelectItem(m_newClassName);
    }
    UpdateData(true);
}

void CReplaceSymbolDialog::FillSymbolList() {
    int64_t colour = kBlack;
    TXString previous;
    for (RVHandle instance : m_instances) {
        const TXString name = NameOfDefinition(instance);
        const RVFC::RVObjects::RVObject object(instance);
        const RVHandle layer = object.FindContainingLayer();
        // Runs of one symbol share a colour, alternating at each change.
        if (!name.EqualNoCase(previous)) colour = colour == kBlack ? kGrey : kBlack;
        // The returned row index addresses the three cells filled below.
        const int32_t row = m_list.AddRow({}, 0);
        m_list.GetCell(row, 0).SetText(name);
        m_list.GetCell(row, 0).SetOption(RVListCellOption::kTextColor, colour);
        // An instance with no containing layer shows an empty layer cell.
        m_list.GetCell(row, 1).SetText(layer ? gSDK->GetObjectName(layer) : TXString());
        m_list.GetCell(row, 2).SetText(gSDK->GetClassName(gSDK->GetObjectClassId(instance)));
        previous = name;
    }
}

// Only the "on" radio of each pair and the popup's text are bound; UpdateData(true) writes these
// members into the controls, and UpdateData(false) reads them back.
void CReplaceSymbolDialog::OnDefineDataExchange() {
    AddPullDownTextBinding(kClassPopup, &m_newClassName);
    AddRadioBinding(kMergeRecords, &m_mergeRecordsFlag);
    AddRadioBinding(kKeepSelection, &m_keepSelectionFlag);
    AddRadioBinding(kNewClass, &m_changeClassFlag);
}

void CReplaceSymbolDialog::ReadOptions() { UpdateData(false); }

void CReplaceSymbolDialog::OnUpdateUI() {
    RVDialog::OnUpdateUI();
    // The flags are refreshed on every UI update, so the class popup follows the radio buttons at
    // once.
    ReadOptions();
    const auto set = [](RVControl& control, bool enabled) {
        // Enable is called only on a change of state.
        if (control.IsEnabled() != enabled) control.Enable(enabled);
    };
    set(m_classPopup, m_changeClassFlag);
    set(m_deselect, m_list.GetSelectedCount() > 0);
    // The popup is empty until a symbol has been chosen, so OK stays disabled until then and also
    // once every row has been deselected.
    const bool ready = m_list.GetRowCount() > 0 && m_symbol.GetItemCount() > 0;
    EnableDefaultButton(ready);
}

void CReplaceSymbolDialog::BuildEventHandlers(CDialogEventHandlerTable<CReplaceSymbolDialog>& table) {
    // Both handlers are bound to buttons; OnChooseSymbol also checks the id it receives.
    CallOnControl<&CReplaceSymbolDialog::OnDeselect>(table, kDeselect);
    CallOnControl<&CReplaceSymbolDialog::OnChooseSymbol>(table, kChooseSymbol);
}

// The reverse walk keeps row numbers valid only when GetSelectedRows lists them in ascending
// order. For example, with rows 1 and 3 of 5 selected, row 3 goes first and then row 1, leaving
// the instances that were rows 0, 2 and 4.
void CReplaceSymbolDialog::OnDeselect() {
    std::vector<uint64_t> rows;
    m_list.GetSelectedRows(rows);
    // From the last row up, so the rows still to go keep their numbers.
    for (auto row = rows.rbegin(); row != rows.rend(); ++row) {
        // A row number past m_instances has no instance to drop and is skipped.
        if (*row >= m_instances.size()) continue;
        const auto index = static_cast<ptrdiff_t>(*row);
        // The instance is deselected in the drawing and left as it is; Replace touches only the
        // instances still listed.
        gSDK->SetObjectSelected(m_instances[*row], 0);
        m_instances.erase(m_instances.begin() + index);
        m_list.DeleteRow(static_cast<int32_t>(*row));
    }
}

void CReplaceSymbolDialog::OnChooseSymbol(int32_t itemId) {
    if (itemId != kChooseSymbol) return;
    // The chooser opens on the first listed instance's definition, or with no name when the list
    // is empty.
    const TXString current = m_instances.empty() ? TXString() : NameOfDefinition(m_instances.front());
    CChooseResourceDialog chooser({}, current, {}, {}, 0, {});
    // Any other result leaves the popup as it was.
    if (chooser.RunDialog({}) != RVDialogEvent::kOK) return;
    const RVHandle definition = gSDK->FindObjectByName(chooser.GetSelectedResourceName());
    // A name that no longer exists or names something other than a symbol definition is ignored.
    if (!definition || gSDK->GetObjectTypeCode(definition) != RVObjectType::kSymbolDefinition) return;
    // The popup holds the definition's internal index, which ChosenDefinition turns back into a
    // handle; Clear keeps exactly one item in it.
    const int32_t index = gSDK->GetObjectInternalIndex(definition);
    m_symbol.Clear();
    m_symbol.AddItem(index);
    m_symbol.SelectItem(index);
}

RVHandle CReplaceSymbolDialog::ChosenDefinition() const {
    const int32_t index = m_symbol.GetSelectedItem();
    // An index of 0 is treated as no choice.
    const RVHandle definition = index != 0 ? gSDK->GetObjectByInternalIndex(index) : nullptr;
    // The type is checked again, since the index may now lead to an object that is no longer a
    // definition.
    return definition && gSDK->GetObjectTypeCode(definition) == RVObjectType::kSymbolDefinition ? definition : nullptr;
}

void CReplaceSymbolDialog::OnDefaultButton() {
    // A symbol gone since it was chosen replaces nothing; the dialog stays
    // open for another choice.
    const RVHandle definition = ChosenDefinition();
    if (!definition) {
        gSDK->ShowErrorAlert(Text("Alert_SymbolMissing"), Text("Alert_SymbolMissing_Advice"));
        return;
    }
    // The base handling runs before the replacement, which reads the option flags and m_instances
    // as they stand.
    RVHandlerTableDialog::OnDefaultButton();
    Replace(definition);
}

void CReplaceSymbolDialog::Replace(RVHandle definition) const {
    // All replacements form one undo step.
    UndoScope step = UndoScope::Begin(RVUndoEvent::kCommand, "Replace symbols");
    // The scope is marked for commit, so the step is kept when the scope ends.
    step.SetCommit(true);
    // The chosen class, made when the document has none of that name.
    const int32_t newClass = m_changeClassFlag && !m_newClassName.IsEmpty() ? gSDK->CreateClass(m_newClassName) : -1;
    for (RVHandle old : m_instances) {
        // A listed handle that is no longer a symbol instance is left untouched.
        if (gSDK->GetObjectTypeCode(old) != RVObjectType::kSymbol) continue;
        // Layer, class, placement and name are captured now, because the old instance is deleted
        // further down.
        const RVFC::RVObjects::RVObject oldObject(old);
        const RVHandle layer = oldObject.FindContainingLayer();
        const int32_t oldClass = gSDK->GetObjectClassId(old);
        const RVTransformMatrix placement = oldObject.GetTransformMatrix();
        const TXString name = gSDK->GetObjectName(old);

        // The new instance exists before the old one goes.
        const RVHandle made = gSDK->CreateSymbolInstance(definition, {0, 0, 0}, 0);
        // If creation fails, the old instance stays in place.
        if (!made) continue;
        step.RecordNewObject(made);
        gSDK->SetObjectMatrix(made, placement);
        // The move into the layer is recorded on both sides so undo can take it back.
        step.RecordBeforeMove(made);
        // Without a containing layer, the new instance stays where creation put it.
        if (layer) gSDK->AddObjectToContainer(made, layer);
        step.RecordAfterMove(made);
        gSDK->SetObjectClassId(made, m_changeClassFlag && newClass >= 0 ? newClass : oldClass);
        // New instances stay selected only when the user chose to keep the selection.
        if (!m_keepSelectionFlag) gSDK->SetObjectSelected(made, 0);
        if (m_mergeRecordsFlag) {
            // Records are copied from the old instance while it still exists; a record whose copy
            // fails is skipped.
            for (RVHandle record : RecordsOf(old)) {
                const RVHandle copy = gSDK->DuplicateObject(record);
                if (!copy) continue;
                step.RecordNewObject(copy);
                step.RecordBeforeMove(copy);
                gSDK->AttachRecordToObject(copy, made);
                step.RecordAfterMove(copy);
            }
        }
        // Recorded before deletion so undo can restore the old instance.
        step.RecordBeforeDelete(old);
        gSDK->DeleteObject(old, 1);
        // The name is set only after the old instance, which held it, has been deleted; an unnamed
        // old instance leaves the new one unnamed.
        if (!name.IsEmpty()) gSDK->SetObjectName(made, name);
        // The reset comes last, after matrix, layer, class, records and name are all set.
        gSDK->ResetObject(made);
    }
}

void CReplaceSymbolDialog::OnClose() {
    // Widths are saved as the columns are now, including any resizing by the user.
    for (int32_t column = 0; column < 3; ++column)
        WriteSavedSetting(kWidthKeys[column], TXString::FromInteger(m_list.GetColumnWidth(column)));
    WriteSavedSetting(kMergeRecordsKey, FlagText(m_mergeRecordsFlag));
    WriteSavedSetting(kKeepSelectionKey, FlagText(m_keepSelectionFlag));
    WriteSavedSetting(kChangeClassKey, FlagText(m_changeClassFlag));
    // With change-class off, an empty name is stored, so OnSetup has no name to select next time.
    WriteSavedSetting(kNewClassNameKey, m_changeClassFlag ? m_newClassName : TXString());
    // The base close runs only after every setting is written.
    RVDialog::OnClose();
}
