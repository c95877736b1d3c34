#pragma once
// The dialog of the replace-symbol command: it lists the selected symbol
// instances (symbol, layer, class), lets the user leave rows out (their
// instances are deselected), choose the new symbol and set three options:
// carry the records over, keep the new instances selected, put them all in
// one class. OK replaces every listed instance in one undo step; the options
// and column widths are remembered, also after Cancel.
#include <vector>

#include "rvfc/ui/RVButtonControls.h"
#include "rvfc/ui/RVGroupControls.h"
#include "rvfc/ui/RVHandlerTableDialog.h"
#include "rvfc/ui/RVListBrowserCtrl.h"
#include "rvfc/ui/RVPullDownMenuCtrl.h"
#include "rvfc/ui/RVThumbnailPopupCtrl.h"

class CReplaceSymbolDialog : public RVFC::RVUI::RVHandlerTableDialog<CReplaceSymbolDialog> {
public:
    CReplaceSymbolDialog();

    bool CreateDialogLayout() override;
    void OnSetup() override;
    void OnDefineDataExchange() override;
    void OnUpdateUI() override;
    void OnDefaultButton() override;
    void OnClose() override;

    static void BuildEventHandlers(RVFC::RVUI::CDialogEventHandlerTable<CReplaceSymbolDialog>& table);

    // The instances still listed, in list order.
    const std::vector<RVHandle>& Instances() const { return m_instances; }

    enum Item : int32_t {
        kInputGroup = 3,
        kList = 4,
        kDeselect = 5,
        kOptionsGroup = 8,
        kRecordsGroup = 9,
        kNoRecords = 10,
        kMergeRecords = 11,
        kSelectionGroup = 12,
        kKeepSelection = 13,
        kDropSelection = 14,
        kClassGroup = 15,
        kOriginalClass = 16,
        kNewClass = 19,
        kClassPopup = 20,
        kOutputGroup = 21,
        kSymbol = 23,
        kChooseSymbol = 24,
    };

private:
    void CollectSelectedSymbols();
    void FillSymbolList();
    void OnDeselect();
    void OnChooseSymbol(int32_t itemId);
    // The radio buttons' states into the option flags.
    void ReadOptions();
    // The chosen definition when it still is one; null otherwise.
    RVHandle ChosenDefinition() const;
    void Replace(RVHandle definition) const;

    RVFC::RVUI::RVGroupBoxCtrl m_inputGroup{kInputGroup};
    RVFC::RVUI::RVListBrowserCtrl m_list{kList};
    RVFC::RVUI::RVPushButtonCtrl m_deselect{kDeselect};
    RVFC::RVUI::RVGroupBoxCtrl m_optionsGroup{kOptionsGroup};
    RVFC::RVUI::RVGroupBoxCtrl m_recordsGroup{kRecordsGroup};
    RVFC::RVUI::RVRadioButtonCtrl m_noRecords{kNoRecords};
    RVFC::RVUI::RVRadioButtonCtrl m_mergeRecords{kMergeRecords};
    RVFC::RVUI::RVGroupBoxCtrl m_selectionGroup{kSelectionGroup};
    RVFC::RVUI::RVRadioButtonCtrl m_keepSelection{kKeepSelection};
    RVFC::RVUI::RVRadioButtonCtrl m_dropSelection{kDropSelection};
    RVFC::RVUI::RVGroupBoxCtrl m_classGroup{kClassGroup};
    RVFC::RVUI::RVRadioButtonCtrl m_originalClass{kOriginalClass};
    RVFC::RVUI::RVRadioButtonCtrl m_newClass{kNewClass};
    RVFC::RVUI::RVChooseClassPopupCtrl m_classPopup{kClassPopup};
    RVFC::RVUI::RVGroupBoxCtrl m_outputGroup{kOutputGroup};
    RVFC::RVUI::RVThumbnailPopupCtrl m_symbol{kSymbol};
    RVFC::RVUI::RVPushButtonCtrl m_chooseSymbol{kChooseSymbol};

    TXString m_newClassName;
    bool m_mergeRecordsFlag = false;
    bool m_keepSelectionFlag = false;
    bool m_changeClassFlag = false;
    std::vector<RVHandle> m_instances;
};
