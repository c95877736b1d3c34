/*
 * Edits a copy of the record rules, which the constructor reads once from the module's store and
 * OK writes back. The rules list drives the object list: selecting a rule row refills the objects
 * from that rule. Every add or remove first changes m_rules and then rebuilds the affected list
 * from it. Buttons address rules and objects by row index, so row order must equal vector order.
 * That is why list sorting is off and new items are sorted into the vectors themselves.
 */
#include "organisation/COrganisationRecords_Dialog.h"

#include <algorithm>

#include "DialogLayoutInterface.h"
#include "organisation/CDialog_AddRecord.h"
#include "organisation/RecordRulesStore.h"
#include "rvfc/RVCOMPtr.h"
#include "rvfc/RVRecordFormatObj.h"
#include "rvfc/SDKLayer.h"
#include "ui/dialogs/ControlHandlers.h"
#include "ui/dialogs/CstrDialog.h"
#include "ui/dialogs/DialogLayout.h"
#include "ui/dialogs/DialogTexts.h"

namespace RVFC::RVUI {

using namespace Norvaskel;

namespace {

constexpr const char* kLayout = "Norvaskel/DialogLayout/OrganisationRecords_Dialog.vs";
// Image paths that OnSetup hands to the image buttons through SetText.
constexpr const char* kAddImage = "Norvaskel/Images/Dialog/Add.png";
constexpr const char* kRemoveImage = "Norvaskel/Images/Dialog/Remove.png";

TXString Text(const char* key) { return TXString::LoadLocalized("OrganisationRecords", key); }

void Alert(const char* key) { gSDK->ShowInformationAlert(Text(key), {}, 0); }

template <class T>
void SortByName(std::vector<T>& items) {
    // stable_sort with a case-blind comparison keeps names that differ only in case in their
    // current order.
    std::stable_sort(items.begin(), items.end(), [](const T& a, const T& b) { return a.name.LessNoCase(b.name); });
}

// A name that names an object of the document must name a visible plain
// record format; a name nothing has yet may be a format made later.
bool IsAcceptableFormatName(const TXString& name) {
    const RVHandle found = gSDK->FindObjectByName(name);
    if (!found) return true;
    // An object of any other type under this name is refused.
    if (gSDK->GetObjectTypeCode(found) != RVObjectType::kRecordFormat) return false;
    bool shown = false;
    gSDK->GetObjectPropertyByCode(found, RVPropertyCode::kShownInFormatLists, shown);
    // A hidden format or a parametric one is refused; if the property call leaves the flag
    // untouched it stays false, and the name is refused too.
    return shown && !RVFC::RVObjects::RVRecordFormatObj(found).IsParametricFormat();
}

}  // namespace

// m_hasStore is set only when the store returned rules; otherwise m_rules starts empty and OK
// writes nothing.
COrganisationRecords_Dialog::COrganisationRecords_Dialog()
    : EntryDialog(RVUndoEvent::kCommand, "Organisation Records") {
    SetSavedSettingsKey(DialogTexts::SettingsCategory(""), "OrganisationRecords_Dialog");
    if (std::optional<RecordMappingList> rules = ReadRecordRules()) {
        m_hasStore = true;
        m_rules = std::move(*rules);
    }
}

// All four buttons go to OnButton, which tells them apart by item number; only the rules list gets
// a list-browser handler, while the object list's selection is just read back by OnUpdateUI and
// OnButton.
void COrganisationRecords_Dialog::BuildEventHandlers(CDialogEventHandlerTable<COrganisationRecords_Dialog>& table) {
    for (const int32_t button : {kAddRule, kRemoveRule, kAddObject, kRemoveObject})
        CallOnControl<&COrganisationRecords_Dialog::OnButton>(table, button);
    table[kRules].listBrowserHandler = [](COrganisationRecords_Dialog* dialog, int32_t, RVListBrowserEventArgs& args) {
        dialog->OnRecordListEvent(args);
    };
}

// Fails unless the layout interface is available and reports kMade; the controls are bound only
// after their items exist.
bool COrganisationRecords_Dialog::CreateDialogLayout() {
    if (!CreateOkCancelDialog(*this, Text("menu_title"), true, false)) return false;
    const RVFC::RVCOMPtr<DialogLayoutInterface> layouts(DialogLayoutInterface::kID);
    if (!layouts || layouts->CreateItemsFromLayout(GetHostDialogID(), kLayout) != DialogLayoutInterface::kMade)
        return false;
    m_objects.Bind(this);
    m_list.Bind(this);
    for (auto* button : {&m_addRule, &m_removeRule, &m_addObject, &m_removeObject}) button->Bind(this);
    return true;
}

void COrganisationRecords_Dialog::OnSetup() {
    RVDialog::OnSetup();
    m_addRule.SetText(kAddImage);
    m_addObject.SetText(kAddImage);
    m_removeRule.SetText(kRemoveImage);
    m_removeObject.SetText(kRemoveImage);
    // Rows stand in the order of the rules, which the buttons address them by.
    m_list.EnableSorting(false);
    m_objects.EnableSorting(false);
    const TXString title = DialogTexts::Global("param_Name");
    m_list.AddColumn(title, title, 300);
    m_objects.AddColumn(title, title, 300);
    // Starts with no rule selected, so the object list comes up empty.
    FillRecordList(-1);
}

int32_t COrganisationRecords_Dialog::SelectedRule() const {
    const int32_t row = m_list.GetFirstSelectedRow();
    return row >= 0 && static_cast<size_t>(row) < m_rules.size() ? row : -1;
}

// Rebuilds the rule rows from m_rules, then the object rows; every call here passes -1, so after
// each change no rule stays selected and the object list empties.
void COrganisationRecords_Dialog::FillRecordList(int32_t row) {
    m_list.DeleteAllRows();
    for (const RecordMapping& rule : m_rules) m_list.AddRow(rule.name, 0);
    if (row >= 0) m_list.SelectRow(row, true);
    FillObjectList();
}

void COrganisationRecords_Dialog::FillObjectList() {
    m_objects.DeleteAllRows();
    const int32_t rule = SelectedRule();
    // With no rule selected, the object list stays empty.
    if (rule < 0) return;
    for (const RecordMappingObject& object : m_rules[static_cast<size_t>(rule)].objects)
        m_objects.AddRow(object.name, 0);
}

void COrganisationRecords_Dialog::OnUpdateUI() {
    const bool rule = SelectedRule() >= 0;
    const int32_t object = m_objects.GetFirstSelectedRow();
    // Removing a rule or adding an object needs a selected rule; removing an object also needs a
    // selected object row; adding a rule is always possible.
    m_removeRule.Enable(rule);
    m_objects.Enable(rule);
    m_addObject.Enable(rule);
    m_removeObject.Enable(rule && object >= 0);
    m_addRule.Enable(true);
}

void COrganisationRecords_Dialog::OnRecordListEvent(RVListBrowserEventArgs& args) {
    int32_t kind = 0;
    int32_t row = -1;
    int32_t column = -1;
    // Events the host cannot describe are ignored.
    if (!args.GetEventInfo(kind, row, column)) return;
    // The host tells of a changed selection with these kinds.
    if (kind == RVListEvent::kSelectionChanged || kind == RVListEvent::kRowEvent4 || kind == RVListEvent::kRowEvent7 ||
        kind == RVListEvent::kRowEvent8)
        FillObjectList();
}

void COrganisationRecords_Dialog::OnButton(int32_t item) {
    // The selection is read once, before anything changes m_rules.
    const int32_t rule = SelectedRule();
    switch (item) {
        case kAddRule:
            AddRule();
            break;
        case kRemoveRule:
            if (rule < 0) return;
            // rule is a bounds-checked index, so the erase stays in range; the list is then
            // rebuilt with nothing selected.
            m_rules.erase(m_rules.begin() + rule);
            FillRecordList(-1);
            break;
        case kAddObject:
            if (rule >= 0) AddObjectType(static_cast<size_t>(rule));
            break;
        case kRemoveObject: {
            if (rule < 0) return;
            std::vector<RecordMappingObject>& objects = m_rules[static_cast<size_t>(rule)].objects;
            const int32_t object = m_objects.GetFirstSelectedRow();
            // A row outside this rule's objects removes nothing.
            if (object < 0 || static_cast<size_t>(object) >= objects.size()) return;
            objects.erase(objects.begin() + object);
            FillObjectList();
            break;
        }
        default:
            break;
    }
}

void COrganisationRecords_Dialog::AddRule() {
    CDialog_AddRecord chooser;
    // Cancel, an empty name or a name already used (case ignored) leave the rules unchanged with
    // no message; only a name IsAcceptableFormatName refuses gets an alert.
    if (chooser.RunDialog({}) != RVDialogEvent::kOK) return;
    const TXString name = chooser.GetChosenName();
    if (name.IsEmpty()) return;
    for (const RecordMapping& rule : m_rules)
        if (rule.name.EqualNoCase(name)) return;
    if (!IsAcceptableFormatName(name)) {
        Alert("Alert_InvalidRecord");
        return;
    }
    m_rules.push_back({name, {}});
    // Sorting keeps rows in rule order after the insert; e.g. adding "Beta" to Alpha and Gamma
    // puts it at row 1.
    SortByName(m_rules);
    FillRecordList(-1);
}

void COrganisationRecords_Dialog::AddObjectType(size_t rule) {
    // A type matching one already in the rule (case ignored) is silently dropped; an empty text is
    // not checked for.
    CstrDialog ask(Text("NewObject"), {});
    if (ask.RunDialog({}) != RVDialogEvent::kOK) return;
    const TXString name = ask.GetText();
    std::vector<RecordMappingObject>& objects = m_rules[rule].objects;
    for (const RecordMappingObject& object : objects)
        if (object.name.EqualNoCase(name)) return;
    // New types start unregistered, with type code -1.
    objects.push_back({-1, name});
    SortByName(objects);
    FillObjectList();
}

void COrganisationRecords_Dialog::OnDefaultButton() {
    // Without the module's store there is nothing to hand the rules to, and
    // nothing changes at the next start either.
    switch (m_hasStore ? WriteRecordRules(m_rules) : RecordRulesWrite::kNoStore) {
        case RecordRulesWrite::kWritten:
            Alert("Alert_ChangesRestart");
            break;
        case RecordRulesWrite::kNotWritten:
            Alert("Alert_NotSaved");
            break;
        case RecordRulesWrite::kNoStore:
            break;
    }
    // The base handler runs whatever the write returned, including after a failed write.
    RVUndoDialog::OnDefaultButton();
}

}  // namespace RVFC::RVUI
