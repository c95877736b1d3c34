#pragma once
// The organisation browser: the user picks a plug-in object type or a symbol,
// the browser finds the document's objects of that kind, lists the fields of
// the records attached to them (record list), shows the chosen fields as
// columns with each object's values (object list), selects objects in the
// drawing and opens the bulk field editor on chosen objects. One run of the
// dialog is one undo step: what the user changed while it was open is kept
// after OK and discarded after Cancel.
#include <cstdint>
#include <unordered_set>
#include <vector>

#include "organisation/browser/BrowserModel.h"
#include "rvfc/ui/RVButtonControls.h"
#include "rvfc/ui/RVGroupControls.h"
#include "rvfc/ui/RVHandlerTableDialog.h"
#include "rvfc/ui/RVListBrowserCtrl.h"
#include "rvfc/ui/RVPullDownMenuCtrl.h"
#include "rvfc/ui/RVTextControls.h"
#include "ui/controls/RVRightStaticTextCtrl.h"
#include "ui/dialogs/DialogLayout.h"
#include "ui/dialogs/RVUndoDialog.h"

namespace Norvaskel {

class CAOE_Dialog;

// The two tab panes: plain containers whose controls the browser handles.
class CAOE_Dialog_TAB1 : public RVFC::RVUI::RVTabPaneCtrl {
public:
    using RVTabPaneCtrl::RVTabPaneCtrl;
};
class CAOE_Dialog_TAB2 : public RVFC::RVUI::RVTabPaneCtrl {
public:
    using RVTabPaneCtrl::RVTabPaneCtrl;
};

class CAOE_Dialog : public RVFC::RVUI::RVHandlerTableDialog<CAOE_Dialog, RVFC::RVUI::RVUndoDialog> {
public:
    CAOE_Dialog();

    bool CreateDialogLayout() override;
    void OnSetup() override;
    void OnClose() override;
    void OnUpdateUI() override;
    void OnDefineDataExchange() override;
    static void BuildEventHandlers(RVFC::RVUI::CDialogEventHandlerTable<CAOE_Dialog>& table);

    enum Item : int32_t {
        kTabs = 3,
        kObjectPane = 4,
        kSettingsPane = 5,
        kTypeChoiceLabel = 6,
        kTypeChoice = 7,
        kRecordsLabel = 8,
        kRecordList = 9,
        kShowAll = 10,
        kHideAll = 11,
        kObjectsLabel = 12,
        kObjectList = 13,
        kSelectAllRows = 14,
        kDeselectAllRows = 15,
        kEdit = 16,
        kReport = 17,
        kSelectInDrawing = 18,
        kRecordSettings = 26,
        kShowHiddenRecords = 27,
        kShowIfcRecords = 28,
        kFieldSettings = 29,
        kShowRedFields = 30,
        kShowOrangeFields = 31,
        kFilter = 33,
        kSymbolLabel = 34,
        kSymbol = 35,
        kAddSymbol = 36,
        kSelector = 37,
        kDescent = 38,
    };
    // Record list columns.
    static constexpr int32_t kNumberColumn = 0;
    static constexpr int32_t kVisibilityColumn = 4;
    static constexpr int32_t kKindColumn = 5;
    // Object list: number, layer and class come before the field columns.
    static constexpr int32_t kFixedObjectColumns = 3;

    // The model, for the report and the editor.
    const AOE_RecordList& GetRecords() const { return m_records; }
    const AOE_FieldLists& GetFields() const { return m_fields; }
    const std::vector<RVHandle>& GetFoundObjects() const { return m_foundObjects; }

    // The host's traversal code of the browser's search.
    int16_t TraversalCode() const { return static_cast<int16_t>(m_selector + m_descend); }

private:
    void AddObjectPaneLayout(RVFC::RVUI::LayoutTable& rows);
    // Choosing what to browse.
    void OnPullDownChanged(int32_t item);
    void RefreshObjects(int16_t type, const TXString& name);
    // The first found object, else a temporary object of the chosen kind
    // (`temporary` set), else null.
    RVHandle GetReferenceObject(bool& temporary) const;
    void CollectRecords();
    void LoadObjectTypes();
    void FillObjectTypeMenu();
    void FillSymbolMenu();

    // The lists.
    void FillRecordList();
    void FillObjectList();
    void AddObjectColumns();
    void SaveColumnSettings();
    void OnListEvent(int32_t item, RVFC::RVUI::RVListBrowserEventArgs& args);
    void OnVisibilityClicked();
    void ShowAllFields(bool visible);
    BrowserFilters Filters() const;

    // Buttons.
    void OnButton(int32_t item);
    void SelectAllRows(bool select);
    // The found objects of the selected object rows, in row order; rows whose
    // number names no found object are skipped.
    std::vector<RVHandle> SelectedObjects() const;
    void RecordOnce(RVHandle object);
    void EditSelectedObjects();
    void SelectInDrawing();
    // The report worksheet of what the browser shows, made in its step.
    void CreateAoeReport();
    void AddSymbol();

    TXString m_objectTypeName;
    TXString m_filterText;
    TXString m_symbolName;
    bool m_showHiddenRecords = false;
    bool m_showIfcRecords = false;
    bool m_showRedFields = false;
    bool m_showOrangeFields = false;
    int16_t m_selector = 0;
    int16_t m_descend = 0;
    std::vector<TXString> m_objectTypeNames;
    std::vector<TXString> m_symbolNames;
    std::vector<RVHandle> m_foundObjects;
    std::vector<RVHandle> m_objectsToEdit;
    AOE_RecordList m_records;
    AOE_FieldLists m_fields;
    int32_t m_invisibleImage = -1;
    int32_t m_visibleImage = -1;
    // Objects recorded in the step before they change: each once per run.
    std::unordered_set<RVHandle> m_recordedObjects;

    RVFC::RVUI::RVTabCtrl m_tabs{kTabs};
    CAOE_Dialog_TAB1 m_objectPane{kObjectPane};
    CAOE_Dialog_TAB2 m_settingsPane{kSettingsPane};
    RVFC::RVUI::RVRightStaticTextCtrl m_objectTypeLabel{kTypeChoiceLabel};
    RVFC::RVUI::RVPullDownMenuCtrl m_objectType{kTypeChoice};
    RVFC::RVUI::RVRightStaticTextCtrl m_symbolLabel{kSymbolLabel};
    RVFC::RVUI::RVPullDownMenuCtrl m_symbol{kSymbol};
    RVFC::RVUI::RVPushButtonCtrl m_addSymbol{kAddSymbol};
    RVFC::RVUI::RVStaticTextCtrl m_recordsLabel{kRecordsLabel};
    RVFC::RVUI::RVListBrowserCtrl m_recordList{kRecordList};
    RVFC::RVUI::RVPushButtonCtrl m_showAll{kShowAll};
    RVFC::RVUI::RVPushButtonCtrl m_hideAll{kHideAll};
    RVFC::RVUI::Captioned<RVFC::RVUI::RVEditTextCtrl> m_filter{kFilter};
    RVFC::RVUI::RVStaticTextCtrl m_objectsLabel{kObjectsLabel};
    RVFC::RVUI::RVPullDownMenuCtrl m_selectorMenu{kSelector};
    RVFC::RVUI::RVPullDownMenuCtrl m_descentMenu{kDescent};
    RVFC::RVUI::RVListBrowserCtrl m_objectList{kObjectList};
    RVFC::RVUI::RVPushButtonCtrl m_selectAllRows{kSelectAllRows};
    RVFC::RVUI::RVPushButtonCtrl m_deselectAllRows{kDeselectAllRows};
    RVFC::RVUI::RVPushButtonCtrl m_edit{kEdit};
    RVFC::RVUI::RVPushButtonCtrl m_report{kReport};
    RVFC::RVUI::RVPushButtonCtrl m_selectInDrawing{kSelectInDrawing};
    RVFC::RVUI::RVGroupBoxCtrl m_recordSettings{kRecordSettings};
    RVFC::RVUI::RVCheckButtonCtrl m_showHiddenRecordsBox{kShowHiddenRecords};
    RVFC::RVUI::RVCheckButtonCtrl m_showIfcRecordsBox{kShowIfcRecords};
    RVFC::RVUI::RVGroupBoxCtrl m_fieldSettings{kFieldSettings};
    RVFC::RVUI::RVCheckButtonCtrl m_showRedFieldsBox{kShowRedFields};
    RVFC::RVUI::RVCheckButtonCtrl m_showOrangeFieldsBox{kShowOrangeFields};
};

}  // namespace Norvaskel
