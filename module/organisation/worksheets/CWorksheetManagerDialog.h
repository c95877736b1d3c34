#pragma once
// The worksheet export's options: which of the document's worksheets to
// export, into one workbook with a sheet each or one workbook per worksheet,
// which data, booleans as texts or numbers, and where. Every choice is
// remembered for the next run; the dialog writes no file.
#include <vector>

#include "rvfc/ui/RVButtonControls.h"
#include "rvfc/ui/RVGroupControls.h"
#include "rvfc/ui/RVTextControls.h"
#include "ui/dialogs/CSelectFromListDialog.h"

namespace RVFC::RVUI {

class CWorksheetManagerDialog : public RVHandlerTableDialog<CWorksheetManagerDialog, CSelectFromListDialog> {
public:
    using Dialog = CWorksheetManagerDialog;

    // Lists the document's worksheets, sorted ignoring case.
    CWorksheetManagerDialog();

    // The names selected at OK, in list order; empty before.
    std::vector<TXString> GetSelectedWorksheets() const;

    bool CreateDialogLayout() override;
    void OnSetup() override;
    void OnUpdateUI() override;
    void OnDefineDataExchange() override;
    void OnDefaultButton() override;
    static void BuildEventHandlers(CDialogEventHandlerTable<Dialog>& table);

    void OnChooseTarget();
    void OnExportModeChanged(int32_t itemId);

    static constexpr int32_t kExportAsTabs = 4;
    static constexpr int32_t kExportAsFiles = 5;
    static constexpr int32_t kTargetPath = 6;
    static constexpr int32_t kChooseTarget = 7;
    static constexpr int32_t kExportAsGroup = 8;
    static constexpr int32_t kReplace = 9;
    static constexpr int32_t kIncludePopup = 10;
    static constexpr int32_t kIncludeStatic = 11;
    static constexpr int32_t kRecalc = 12;
    static constexpr int32_t kDataGroup = 13;
    static constexpr int32_t kTargetGroup = 14;
    static constexpr int32_t kBoolAsGroup = 15;
    static constexpr int32_t kBoolAsText = 16;
    static constexpr int32_t kBoolAsInteger = 17;

private:
    RVGroupBoxCtrl m_exportAsGroup{kExportAsGroup};
    RVRadioButtonCtrl m_exportAsTabs{kExportAsTabs};
    RVRadioButtonCtrl m_exportAsFiles{kExportAsFiles};
    RVGroupBoxCtrl m_boolAsGroup{kBoolAsGroup};
    RVRadioButtonCtrl m_boolAsText{kBoolAsText};
    RVRadioButtonCtrl m_boolAsInteger{kBoolAsInteger};
    RVCheckButtonCtrl m_replace{kReplace};
    RVCheckButtonCtrl m_includePopup{kIncludePopup};
    RVCheckButtonCtrl m_includeStatic{kIncludeStatic};
    RVCheckButtonCtrl m_recalc{kRecalc};
    RVGroupBoxCtrl m_dataGroup{kDataGroup};
    RVGroupBoxCtrl m_targetGroup{kTargetGroup};
    RVEditTextCtrl m_targetPath{kTargetPath};
    RVPushButtonCtrl m_chooseTarget{kChooseTarget};

    std::vector<TXString> m_names;  // the list's rows
    TXString m_rememberedTarget;    // the target of the last export, where the choosers open

public:
    // The options, read after OK.
    TXString targetPath;
    bool exportAsTabs = true;
    bool exportAsFiles = false;
    bool overrideData = true;
    bool includeStaticData = true;
    bool includePopupData = true;
    bool recalcBeforeExport = true;
    bool boolAsText = false;
    bool boolAsInteger = true;
    std::vector<TXString> previousSelection;
};

}  // namespace RVFC::RVUI
