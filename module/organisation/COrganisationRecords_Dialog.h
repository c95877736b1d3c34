#pragma once
// Edits the rules by which new objects get records: the rules (record format
// names, sorted without regard to case) in one list, the object types of the
// selected rule in the other, with buttons to add and remove either. The
// dialog edits a copy of the rules; OK hands the whole list to the module,
// which writes it to "RecordMapping.xml", and tells the user that the rules
// take effect at the next start, or that the file could not be written.
// Cancel drops the copy. The dialog's items come from the layout file
// "Norvaskel/DialogLayout/OrganisationRecords_Dialog.vs", which the host
// reads (DialogLayoutInterface.h).
//
// A rule's format name must be new (case ignored) and not empty; a name that
// names an object of the document must name a visible plain record format
// (else the alert "Alert_InvalidRecord"). An object type must be new to its
// rule (case ignored); an empty one is added like any other.
#include "organisation/RecordMapping.h"
#include "rvfc/ui/RVButtonControls.h"
#include "rvfc/ui/RVListBrowserCtrl.h"
#include "ui/dialogs/EntryDialog.h"
#include "ui/dialogs/RVUndoDialog.h"

namespace RVFC::RVUI {

// A control whose item a layout file made: bound to that item, not created.
template <class Control>
class LayoutItem : public Control {
public:
    using Control::Control;
    void Bind(RVDialog* dialog) {
        this->LinkToDialog(dialog);
        dialog->RegisterControl(*this);
    }
};

class COrganisationRecords_Dialog : public EntryDialog<COrganisationRecords_Dialog, RVUndoDialog> {
public:
    COrganisationRecords_Dialog();

    bool CreateDialogLayout() override;
    void OnSetup() override;
    void OnUpdateUI() override;
    void OnDefaultButton() override;

    static void BuildEventHandlers(CDialogEventHandlerTable<COrganisationRecords_Dialog>& table);

    const Norvaskel::RecordMappingList& GetRules() const { return m_rules; }

    enum Item : int32_t { kObjects = 4, kRules = 5, kAddRule = 6, kRemoveRule = 7, kAddObject = 8, kRemoveObject = 9 };

private:
    void FillRecordList(int32_t row);
    void FillObjectList();
    void OnButton(int32_t item);
    void OnRecordListEvent(RVListBrowserEventArgs& args);
    void AddRule();
    void AddObjectType(size_t rule);
    // The selected rule; -1 when none is, or the row is past the rules.
    [[nodiscard]] int32_t SelectedRule() const;

    // The module offered its rules when the dialog was made.
    bool m_hasStore = false;
    Norvaskel::RecordMappingList m_rules;

    LayoutItem<RVListBrowserCtrl> m_objects{kObjects};
    LayoutItem<RVListBrowserCtrl> m_list{kRules};
    LayoutItem<RVImageButtonCtrl> m_addRule{kAddRule};
    LayoutItem<RVImageButtonCtrl> m_removeRule{kRemoveRule};
    LayoutItem<RVImageButtonCtrl> m_addObject{kAddObject};
    LayoutItem<RVImageButtonCtrl> m_removeObject{kRemoveObject};
};

}  // namespace RVFC::RVUI
