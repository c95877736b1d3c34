#pragma once
// The bulk field editor: one tab pane per record of the browser's model and
// on it one labelled control per visible field, showing the chosen objects'
// common value. Fields whose values differ are locked until Unlock; a check
// box shows mixed values as its third state and a pop-up as "...". OK writes
// each changed value into every object whose value differs, then regenerates
// the objects it changed. The editor opens no undo step: it records the
// objects (each once) in the step that is open.
#include <memory>
#include <optional>
#include <vector>

#include "organisation/browser/BrowserModel.h"
#include "organisation/browser/RecordCollection.h"
#include "rvfc/RVRecordObj.h"
#include "rvfc/ui/RVButtonControls.h"
#include "rvfc/ui/RVGroupControls.h"
#include "rvfc/ui/RVTextControls.h"
#include "ui/dialogs/DialogLayout.h"
#include "ui/dialogs/EntryDialog.h"

namespace Norvaskel {

class AOE_EditDialog : public RVFC::RVUI::EntryDialog<AOE_EditDialog> {
public:
    AOE_EditDialog() = default;

    void SetObjects(std::vector<RVHandle> objects) { m_objects = std::move(objects); }
    void SetModel(AOE_RecordList records, AOE_FieldLists fields);
    // After the layout: the model with the panes' and controls' item ids.
    const AOE_RecordList& GetRecords() const { return m_records; }
    const AOE_FieldLists& GetFields() const { return m_fields; }
    // The objects OK wrote a value into, in list order.
    const std::vector<RVHandle>& GetChangedObjects() const { return m_changed; }

    bool CreateDialogLayout() override;
    void OnSetup() override;
    void OnDefaultButton() override;
    static void BuildEventHandlers(RVFC::RVUI::CDialogEventHandlerTable<AOE_EditDialog>& table);

    static constexpr int32_t kTabs = 3;
    static constexpr int32_t kUnlock = 4;
    static constexpr const char* kMixed = "...";

private:
    // One shown field with its label and control (none for kinds without one).
    struct Entry {
        size_t record = 0;
        size_t field = 0;
        FieldControlKind kind = FieldControlKind::None;
        int32_t realEditKind = 0;
        std::unique_ptr<RVFC::RVUI::RVStaticTextCtrl> label;
        std::unique_ptr<RVFC::RVUI::RVControl> control;
        // How the control is made; its place is set by the layout.
        std::optional<RVFC::RVUI::LayoutRow> controlRow;
        size_t pane = 0;
    };

    const AOE_FieldInfo& FieldOf(const Entry& entry) const { return m_fields[entry.record][entry.field]; }
    const AOE_RecordInfo& RecordOf(const Entry& entry) const { return m_records[entry.record]; }
    // The panes of the records with fields and the entries of their shown fields.
    void MakeEntries();
    // The field's control, with its help text, for the entry's kind.
    void MakeFieldControl(Entry& entry) const;
    RVFC::RVUI::LayoutTable Layout();
    void LoadFieldValues(Entry& entry);
    // Sets the control from the first object, or compares a later one;
    // false once the field needs no further object (locked or mixed).
    bool LoadFromObject(Entry& entry, RVHandle object, const RVFC::RVObjects::RVRecordObj& record, bool first);
    bool LoadChoiceField(Entry& entry, RVHandle object, const TXString& value, bool first);
    void Lock(Entry& entry);
    void OnUnlock();
    // True when a value was written into the object.
    bool ApplyFieldValue(const Entry& entry, RVHandle object, RVHandle record);
    void FillChoices(Entry& entry, RVHandle object);
    void RegenerateChanged();

    RVFC::RVUI::RVTabCtrl m_tabs{kTabs};
    RVFC::RVUI::RVPushButtonCtrl m_unlock{kUnlock};
    std::vector<std::unique_ptr<RVFC::RVUI::RVTabPaneCtrl>> m_panes;
    std::vector<bool> m_paneFlags;
    std::vector<Entry> m_entries;
    AOE_RecordList m_records;
    AOE_FieldLists m_fields;
    std::vector<RVHandle> m_objects;
    std::vector<RVHandle> m_changed;
    FieldValueReader m_values;
};

}  // namespace Norvaskel
