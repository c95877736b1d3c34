#pragma once
// The review of one sheet block before the worksheet import writes it: a
// table with one row per object row of the sheet and, per column, the value
// the document holds beside the value the sheet brings (green where the sheet
// changes it, red where the document value cannot be written: the record is
// missing or the sheet's type differs; read-only columns show the sheet's
// value on grey). Filters hide unchanged rows, unchanged columns and
// read-only columns. OK accepts the whole block, Cancel rejects it; the
// dialog itself changes nothing in the document.
//
// The choices about missing records and fields are shown disabled and only
// remembered: the import attaches no record and creates no field.
#include "organisation/worksheets/WorksheetRecords.h"
#include "rvfc/ui/RVButtonControls.h"
#include "rvfc/ui/RVGroupControls.h"
#include "rvfc/ui/RVHandlerTableDialog.h"
#include "rvfc/ui/RVListBrowserCtrl.h"

namespace RVFC::RVUI {

class CValidateImportWSDialog : public RVHandlerTableDialog<CValidateImportWSDialog> {
public:
    enum Item : int32_t {
        kList = 3,
        kHideUnchangedRows = 4,
        kHideUnchangedColumns = 5,
        kHideReadOnlyColumns = 6,
        kFilters = 7,
        kBlockGroup = 8,
        kSettings = 9,
        kAttachRecords = 10,
        kCreateRecords = 11,
        kCreateFields = 12,
        kRecalcAfterImport = 13,
    };
    // Cell colours, 0xRRGGBB.
    static constexpr int64_t kWhite = 0xFFFFFF;
    static constexpr int64_t kGreen = 0x92D050;  // the sheet changes the value
    static constexpr int64_t kRed = 0xFF6565;    // the document value cannot be written
    static constexpr int64_t kGrey = 0x888888;   // a read-only column

    explicit CValidateImportWSDialog(Norvaskel::WorksheetBlock block);

    bool GetRecalcAfterImport() const { return m_recalcAfterImport; }

    bool CreateDialogLayout() override;
    void OnSetup() override;
    void OnDefineDataExchange() override;
    void OnDefaultButton() override;

    static void BuildEventHandlers(CDialogEventHandlerTable<CValidateImportWSDialog>& table);

private:
    void OnFilterChanged();
    bool IsColumnShown(const Norvaskel::WorksheetColumn& column) const;
    void FillList();

    RVListBrowserCtrl m_list{kList};
    RVCheckButtonCtrl m_hideUnchangedRowsBox{kHideUnchangedRows};
    RVCheckButtonCtrl m_hideUnchangedColumnsBox{kHideUnchangedColumns};
    RVCheckButtonCtrl m_hideReadOnlyColumnsBox{kHideReadOnlyColumns};
    RVCheckButtonCtrl m_attachRecordsBox{kAttachRecords};
    RVCheckGroupBoxCtrl m_createRecordsBox{kCreateRecords};
    RVCheckButtonCtrl m_createFieldsBox{kCreateFields};
    RVCheckButtonCtrl m_recalcAfterImportBox{kRecalcAfterImport};
    RVGroupBoxCtrl m_settingsGroup{kSettings};
    RVGroupBoxCtrl m_filtersGroup{kFilters};
    RVGroupBoxCtrl m_blockGroup{kBlockGroup};

    Norvaskel::WorksheetBlock m_block;
    bool m_hideUnchangedRows = false;
    bool m_hideUnchangedColumns = false;
    bool m_hideReadOnlyColumns = false;
    bool m_attachMissingRecords = false;
    bool m_createMissingRecords = false;
    bool m_createMissingFields = false;
    bool m_recalcAfterImport = false;
};

}  // namespace RVFC::RVUI
