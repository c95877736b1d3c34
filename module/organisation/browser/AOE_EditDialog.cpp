/*
 * Edits the fields of attached records on a set of objects at once. SetModel supplies records and
 * their fields. CreateDialogLayout turns them into one tab pane per record with fields, plus a
 * label and control per visible field, which Layout places. OnSetup loads each control from the
 * objects in turn: the first object sets the value, and a later one that differs locks the
 * control, marks a check as mixed or adds a mixed menu item. The unlock button re-enables locked
 * controls; OK writes every enabled control into each object's record under one undo scope, then
 * regenerates only the changed objects.
 */
#include "organisation/browser/AOE_EditDialog.h"

#include <cmath>
#include <unordered_set>

#include "ProgressInterface.h"
#include "core/host/UndoScope.h"
#include "rvfc/RVCOMPtr.h"
#include "rvfc/RVRecordObj.h"
#include "rvfc/SDKLayer.h"
#include "rvfc/ui/RVPullDownMenuCtrl.h"
#include "ui/dialogs/ControlHandlers.h"
#include "ui/dialogs/DialogLayout.h"
#include "ui/dialogs/DialogTexts.h"

namespace Norvaskel {

using RVFC::RVObjects::RVRecordObj;
using RVFC::RVUI::CDialogEventHandlerTable;
using RVFC::RVUI::RVCheckButtonCtrl;
using RVFC::RVUI::RVChooseClassPopupCtrl;
using RVFC::RVUI::RVEditIntegerCtrl;
using RVFC::RVUI::RVEditRealCtrl;
using RVFC::RVUI::RVEditTextCtrl;
using RVFC::RVUI::RVPullDownMenuCtrl;

namespace {

// Check state shown when the objects disagree; ApplyFieldValue writes nothing for a check left in
// it.
constexpr int32_t kMixedState = 2;

TXString Org(const char* key) { return TXString::LoadLocalized("OrganisationObjects", key); }

// A text edit for a note: a name with "#" after its first character.
bool IsNoteField(const TXString& name) { return name.str().find('#', 1) != std::string::npos; }

// A NaN on either side counts as a difference, so a NaN never matches and is always passed to
// SetFieldReal.
bool RealsDiffer(double a, double b) { return std::isnan(a) || std::isnan(b) || a != b; }

TXString ReplaceAll(const TXString& text, const char* what, const TXString& with) {
    std::string s = text.str();
    const std::string from = what;
    // The search resumes after the inserted text, so a replacement containing the pattern is not
    // replaced again; e.g. "Set %d" with "Width" gives "Set Width".
    for (size_t at = s.find(from); at != std::string::npos; at = s.find(from, at + with.GetLength())) {
        s.replace(at, from.size(), with.str());
    }
    return TXString(s);
}

// The choice index a radio field's value text stands for; -1 for a text that
// names no choice of the list.
int32_t RadioIndex(const TXString& value, int32_t count) {
    // E.g. "2" with 3 choices gives 2, while "3" gives -1, which selects nothing.
    const int64_t index = value.ToInteger();
    return index >= 0 && index < count ? static_cast<int32_t>(index) : -1;
}

}  // namespace

// Taken by value and moved in; the dialog owns both lists from here on.
void AOE_EditDialog::SetModel(AOE_RecordList records, AOE_FieldLists fields) {
    m_records = std::move(records);
    m_fields = std::move(fields);
    // Both lists stay parallel, whatever the caller handed over.
    m_fields.resize(m_records.size());
}

void AOE_EditDialog::BuildEventHandlers(CDialogEventHandlerTable<AOE_EditDialog>& table) {
    // Only the unlock button has a handler; field controls are read back once, on OK.
    CallOnControl<&AOE_EditDialog::OnUnlock>(table, kUnlock);
}

// Everything is rebuilt from scratch, so control ids restart after kUnlock on each call.
void AOE_EditDialog::MakeEntries() {
    m_panes.clear();
    m_paneFlags.clear();
    m_entries.clear();
    // Ids run in one sequence: with kUnlock = u, the first record with fields gets pane u+1, its
    // first shown field gets label u+2 and control u+3, and the next field gets u+4 and u+5.
    int32_t nextId = kUnlock + 1;
    for (size_t r = 0; r < m_records.size(); ++r) {
        AOE_RecordInfo& record = m_records[r];
        // A record without fields gets no pane and keeps its earlier paneID.
        if (record.fieldCount == 0) continue;
        record.paneID = nextId++;
        m_panes.push_back(std::make_unique<RVFC::RVUI::RVTabPaneCtrl>(record.paneID));
        m_paneFlags.push_back(false);
        for (size_t f = 0; f < m_fields[r].size(); ++f) {
            AOE_FieldInfo& field = m_fields[r][f];
            if (!field.isVisible) continue;
            // A pane counts as shown once any of its fields is visible.
            m_paneFlags.back() = true;
            Entry entry;
            entry.record = r;
            entry.field = f;
            // Entries are pushed pane by pane, the order in which Layout walks them.
            entry.pane = m_panes.size() - 1;
            entry.kind = ControlKindOf(field.type);
            entry.realEditKind = RealEditKindOf(field.type);
            entry.label = std::make_unique<RVFC::RVUI::RVStaticTextCtrl>(nextId++);
            field.controlID = nextId++;
            MakeFieldControl(entry);
            m_entries.push_back(std::move(entry));
        }
    }
}

void AOE_EditDialog::MakeFieldControl(Entry& entry) const {
    const AOE_FieldInfo& field = FieldOf(entry);
    // Stores the control and its layout row in the entry; the help text names the field by
    // replacing "%d" with its display name.
    const auto make = [&](auto control, RVFC::RVUI::LayoutRow row) {
        row.control = control.get();
        entry.control = std::move(control);
        const bool pullDown = entry.kind == FieldControlKind::PullDown || entry.kind == FieldControlKind::ClassPullDown;
        row.help =
            ReplaceAll(Org(pullDown ? "AEDialog_PDControl_Help" : "AEDialog_Control_Help"), "%d", field.displayName);
        entry.controlRow = std::move(row);
    };
    const int32_t id = field.controlID;
    switch (entry.kind) {
        case FieldControlKind::Integer:
            make(std::make_unique<RVEditIntegerCtrl>(id), {.control = {}, .width = 25});
            break;
        case FieldControlKind::Check:
            make(std::make_unique<RVCheckButtonCtrl>(id), {.control = {}});
            break;
        case FieldControlKind::Real:
            make(std::make_unique<RVEditRealCtrl>(id), {.control = {}, .width = 25, .editKind = entry.realEditKind});
            break;
        case FieldControlKind::Text: {
            // Notes of kind kText get a box 50 wide and 3 high instead of 25 by 1.
            const bool note = field.type == AOEFieldKind::kText && IsNoteField(field.name);
            make(std::make_unique<RVEditTextCtrl>(id), {.control = {},
                                                        .width = static_cast<int16_t>(note ? 50 : 25),
                                                        .height = static_cast<int16_t>(note ? 3 : 1)});
            break;
        }
        case FieldControlKind::PullDown:
            make(std::make_unique<RVPullDownMenuCtrl>(id), {.control = {}, .width = 25});
            break;
        case FieldControlKind::ClassPullDown:
            make(std::make_unique<RVChooseClassPopupCtrl>(id), {.control = {}, .width = 25});
            break;
        // No control: the entry keeps a null control and no row, which later steps check before
        // use.
        case FieldControlKind::None:
            break;
    }
}

bool AOE_EditDialog::CreateDialogLayout() {
    // Entries must exist first, since Layout reads panes and entries and takes the ids MakeEntries
    // gave out.
    MakeEntries();
    if (!RVFC::RVUI::CreateOkCancelDialog(*this, Org("AEDialog_Title"), false, false)) return false;
    return BuildLayout(*this, Layout());
}

RVFC::RVUI::LayoutTable AOE_EditDialog::Layout() {
    using RVFC::RVUI::LayoutRow;
    RVFC::RVUI::LayoutTable rows{
        {.control = &m_tabs, .place = RVFC::RVUI::First()},
        {.control = &m_unlock,
         .place = RVFC::RVUI::Below(m_tabs),
         .text = Org("AEDialog_Btn_Unlock"),
         .help = Org("AEDialog_Btn_Unlock_Help")},
    };
    size_t entry = 0;
    for (size_t p = 0; p < m_panes.size(); ++p) {
        RVFC::RVUI::RVTabPaneCtrl& pane = *m_panes[p];
        // Each pane was made from a record's paneID, so this search finds that record, whose name
        // becomes the tab text.
        const auto record = std::find_if(m_records.begin(), m_records.end(), [&](const AOE_RecordInfo& info) {
            return info.paneID == pane.GetControlID();
        });
        // A pane without a shown field is made but not offered.
        rows.push_back({.control = &pane,
                        .place = m_paneFlags[p] ? RVFC::RVUI::PaneOf(m_tabs) : RVFC::RVUI::Unplaced(),
                        .text = record->name});
        RVFC::RVUI::LayoutPlace place = RVFC::RVUI::FirstIn(pane);
        // Takes the entries of pane p in order: each label goes below the one before, each control
        // to the right of its label, and an entry without a control gets only its label.
        for (; entry < m_entries.size() && m_entries[entry].pane == p; ++entry) {
            Entry& e = m_entries[entry];
            rows.push_back({.control = e.label.get(), .place = place, .text = FieldOf(e).displayName, .width = 25});
            place = RVFC::RVUI::Below(*e.label);
            if (!e.controlRow) continue;
            rows.push_back(*e.controlRow);
            rows.back().place = RVFC::RVUI::RightOf(*e.label);
        }
    }
    return rows;
}

void AOE_EditDialog::OnSetup() {
    RVDialog::OnSetup();
    // The unlock button stays hidden until loading locks a control.
    m_unlock.Enable(false);
    m_unlock.Show(false);
    for (Entry& entry : m_entries) LoadFieldValues(entry);
}

// Disables only this control and reveals the unlock button; OK skips disabled controls, so the
// differing values stay as they are.
void AOE_EditDialog::Lock(Entry& entry) {
    entry.control->Enable(false);
    m_unlock.Enable(true);
    m_unlock.Show(true);
}

void AOE_EditDialog::FillChoices(Entry& entry, RVHandle object) {
    auto& menu = static_cast<RVPullDownMenuCtrl&>(*entry.control);
    menu.DeleteAllItems();
    for (const RVParameterChoice& choice : m_values.Choices(object, FieldOf(entry).name))
        menu.AddItem(choice.text.IsEmpty() ? choice.value : choice.text);
}

void AOE_EditDialog::LoadFieldValues(Entry& entry) {
    // Entries without a control are skipped.
    if (!entry.control) return;
    const TXString& recordName = RecordOf(entry).name;
    for (size_t n = 0; n < m_objects.size(); ++n) {
        const RVRecordObj record(RVFC::RVObjects::RVObject(m_objects[n]).FindAttachedRecord(recordName));
        // Objects without this record are passed over; the first mismatch stops the loop, since
        // the control is already locked or marked mixed.
        if (record && !LoadFromObject(entry, m_objects[n], record, n == 0)) return;
    }
}

bool AOE_EditDialog::LoadFromObject(Entry& entry, RVHandle object, const RVRecordObj& record, bool first) {
    const AOE_FieldInfo& field = FieldOf(entry);
    const int32_t dialog = GetHostDialogID();
    const int32_t id = entry.control->GetControlID();
    switch (entry.kind) {
        case FieldControlKind::Integer: {
            auto& edit = static_cast<RVEditIntegerCtrl&>(*entry.control);
            const int32_t value = record.GetOptionalFieldInt(field.name);
            if (first) edit.SetValue(value);
            // The comma expression locks the control and yields false, so a mismatch both locks
            // and stops the caller's loop.
            return first || edit.GetValue() == value || (Lock(entry), false);
        }
        case FieldControlKind::Check: {
            const int32_t value = record.GetOptionalFieldBool(field.name) ? 1 : 0;
            // Checks are not locked: a mismatch shows the mixed state and leaves the box usable.
            if (first) gSDK->SetItemState(dialog, id, value);
            if (first || gSDK->GetItemState(dialog, id) == value) return true;
            gSDK->SetItemState(dialog, id, kMixedState);
            return false;
        }
        case FieldControlKind::Real: {
            auto& edit = static_cast<RVEditRealCtrl&>(*entry.control);
            const double value = record.GetOptionalFieldReal(field.name);
            if (first) edit.SetValue(value, entry.realEditKind);
            return first || !RealsDiffer(edit.GetValue(entry.realEditKind), value) || (Lock(entry), false);
        }
        case FieldControlKind::Text: {
            const TXString value = record.GetOptionalFieldText(field.name);
            if (first) entry.control->SetText(value);
            // Text compares ignore case, so "Oak" and "oak" count as the same.
            return first || entry.control->GetText().EqualNoCase(value) || (Lock(entry), false);
        }
        case FieldControlKind::ClassPullDown: {
            auto& menu = static_cast<RVChooseClassPopupCtrl&>(*entry.control);
            const TXString value = record.GetOptionalFieldText(field.name);
            if (first) menu.SelectItem(value);
            return first || menu.GetSelectedText().EqualNoCase(value) || (Lock(entry), false);
        }
        case FieldControlKind::PullDown:
            return LoadChoiceField(entry, object, record.GetOptionalFieldText(field.name), first);
        case FieldControlKind::None:
            break;
    }
    // FieldControlKind::None loads nothing and stops the loop.
    return false;
}

bool AOE_EditDialog::LoadChoiceField(Entry& entry, RVHandle object, const TXString& value, bool first) {
    auto& menu = static_cast<RVPullDownMenuCtrl&>(*entry.control);
    const std::vector<RVParameterChoice>& choices = m_values.Choices(object, FieldOf(entry).name);
    const bool radio = FieldOf(entry).type == AOEFieldKind::kRadio;
    if (first) {
        // The menu is filled once, from the first object's choices, and later objects are compared
        // against those items.
        FillChoices(entry, object);
        // With no choices the menu is disabled and loading stops; OnUnlock leaves such radio menus
        // disabled.
        if (choices.empty()) {
            menu.Enable(false);
            return false;
        }
        if (radio) {
            // A radio field keeps the choice index as text, e.g. "1" selects the second item.
            menu.SelectIndex(RadioIndex(value, static_cast<int32_t>(choices.size())));
            return true;
        }
        // A value that matches no choice, or an empty value, leaves nothing selected.
        menu.SelectIndex(-1);
        for (size_t c = 0; c < choices.size() && !value.IsEmpty(); ++c)
            if (choices[c].value.EqualNoCase(value)) {
                menu.SelectIndex(static_cast<int32_t>(c));
                break;
            }
        return true;
    }
    const int32_t selected = menu.GetSelectedIndex();
    // Radio fields lock on a mismatch, comparing the selected index with the value read as a
    // number.
    if (radio) return selected == value.ToInteger() || (Lock(entry), false);
    // With no item selected, or no choices on this object, there is nothing
    // the value could equal: the values differ.
    const bool same = selected >= 0 && static_cast<size_t>(selected) < choices.size() &&
                      choices[static_cast<size_t>(selected)].value.EqualNoCase(value);
    if (same) return true;
    // Other menus stay enabled but show the mixed item, appended after the choices and selected.
    menu.AddItem(kMixed);
    menu.SelectIndex(menu.GetItemCount() - 1);
    return false;
}

void AOE_EditDialog::OnUnlock() {
    for (Entry& entry : m_entries) {
        // Only locked controls are turned back on; kPopUp fields stay locked, as do radio menus
        // left empty for lack of choices.
        if (!entry.control || entry.control->IsEnabled()) continue;
        if (FieldOf(entry).type == AOEFieldKind::kPopUp) continue;
        if (FieldOf(entry).type == AOEFieldKind::kRadio &&
            static_cast<RVPullDownMenuCtrl&>(*entry.control).GetItemCount() == 0)
            continue;
        entry.control->Enable(true);
    }
}

// Returns true only when the control's value differs from the record and the write succeeded;
// OnDefaultButton then counts the object as changed.
bool AOE_EditDialog::ApplyFieldValue(const Entry& entry, RVHandle object, RVHandle recordHandle) {
    RVRecordObj record(recordHandle);
    const AOE_FieldInfo& field = FieldOf(entry);
    const int32_t dialog = GetHostDialogID();
    const int32_t id = entry.control->GetControlID();
    switch (entry.kind) {
        case FieldControlKind::Integer: {
            const auto value = static_cast<int32_t>(static_cast<RVEditIntegerCtrl&>(*entry.control).GetValue());
            return value != record.GetOptionalFieldInt(field.name) && record.SetFieldInt(field.name, value);
        }
        case FieldControlKind::Check: {
            const int32_t state = gSDK->GetItemState(dialog, id);
            const bool value = state == 1;
            // A check left mixed writes nothing; otherwise state 1 writes true and any other state
            // writes false.
            return state != kMixedState && value != record.GetOptionalFieldBool(field.name) &&
                   record.SetFieldBool(field.name, value);
        }
        case FieldControlKind::Real: {
            const double value = static_cast<RVEditRealCtrl&>(*entry.control).GetValue(entry.realEditKind);
            return RealsDiffer(value, record.GetOptionalFieldReal(field.name)) &&
                   record.SetFieldReal(field.name, value);
        }
        case FieldControlKind::Text: {
            const TXString value = entry.control->GetText();
            return !value.EqualNoCase(record.GetOptionalFieldText(field.name)) &&
                   record.SetFieldText(field.name, value);
        }
        case FieldControlKind::ClassPullDown: {
            const TXString value = static_cast<RVChooseClassPopupCtrl&>(*entry.control).GetSelectedText();
            return !value.EqualNoCase(record.GetOptionalFieldText(field.name)) &&
                   record.SetFieldText(field.name, value);
        }
        case FieldControlKind::PullDown: {
            const int32_t selected = static_cast<RVPullDownMenuCtrl&>(*entry.control).GetSelectedIndex();
            if (selected < 0) return false;  // nothing chosen writes nothing
            const TXString current = record.GetOptionalFieldText(field.name);
            if (field.type == AOEFieldKind::kRadio) {
                // Radio fields store the index as text: selected 2 writes "2".
                const TXString value = TXString::FromInteger(selected);
                return !value.EqualNoCase(current) && record.SetFieldText(field.name, value);
            }
            // Other menus write only to parametric objects whose field already holds a value.
            if (gSDK->GetObjectTypeCode(object) != RVObjectType::kParametric || current.IsEmpty()) return false;
            const std::vector<RVParameterChoice>& choices = m_values.Choices(object, field.name);
            // An index past this object's choices, such as the appended mixed item, writes
            // nothing.
            if (static_cast<size_t>(selected) >= choices.size()) return false;
            // The selected value is written only if the current value matches some other choice;
            // e.g. with choices A, B, C and current "a", selecting 2 writes "C", while a current
            // "Z" or "C" writes nothing.
            for (size_t c = 0; c < choices.size(); ++c) {
                if (c == static_cast<size_t>(selected) || !choices[c].value.EqualNoCase(current)) continue;
                return record.SetFieldText(field.name, choices[static_cast<size_t>(selected)].value);
            }
            return false;
        }
        case FieldControlKind::None:
            break;
    }
    return false;
}

void AOE_EditDialog::OnDefaultButton() {
    // Each object once, before anything is written.
    const UndoScope recorder;
    // Objects that appear twice in m_objects are recorded only once.
    std::unordered_set<RVHandle> recorded;
    for (const RVHandle object : m_objects)
        if (recorded.insert(object).second) recorder.RecordBeforeModify(object);

    // m_changed holds each changed object once, in order of its first change, and is rebuilt on
    // every OK.
    std::unordered_set<RVHandle> changed;
    m_changed.clear();
    for (const Entry& entry : m_entries) {
        // Locked controls and entries without a control write nothing.
        if (!entry.control || !entry.control->IsEnabled()) continue;
        const TXString& recordName = RecordOf(entry).name;
        for (const RVHandle object : m_objects) {
            const RVHandle record = RVFC::RVObjects::RVObject(object).FindAttachedRecord(recordName);
            if (!record || !ApplyFieldValue(entry, object, record)) continue;
            if (changed.insert(object).second) m_changed.push_back(object);
        }
    }
    // Regeneration follows all writes and comes before the base handler.
    RegenerateChanged();
    RVDialog::OnDefaultButton();
}

void AOE_EditDialog::RegenerateChanged() {
    // Nothing changed: no progress window opens.
    if (m_changed.empty()) return;
    // Without the progress display the objects are regenerated all the same.
    RVFC::RVCOMPtr<ProgressInterface> progress(ProgressInterface::kID);
    // The count is capped at INT16_MAX for the progress range; e.g. 40000 objects open it at
    // 32767, and the bar stays at its end while the rest are still regenerated.
    const auto total = static_cast<int16_t>(std::min<size_t>(m_changed.size(), INT16_MAX));
    if (progress) progress->Open(Org("AEDialog_PDLG_Title"), total);
    int16_t position = 0;
    for (const RVHandle object : m_changed) {
        gSDK->RegenerateObject(object);
        if (progress && position < INT16_MAX) progress->SetPosition(++position);
    }
    if (progress) progress->Close();
}

}  // namespace Norvaskel
