/*
 * Builds and runs the review table for one imported sheet block. The constructor restores seven
 * remembered flags, OnDefineDataExchange binds them to the check boxes, and OnSetup fills the
 * table once. Each filter box then rereads the three filter states and rebuilds the whole table
 * through FillList, which asks IsColumnShown for every column and ShownText for every value. OK
 * copies all seven box states back into the members and stores them under the dialog's settings
 * category, where the constructor finds them the next time.
 */
#include "organisation/worksheets/CValidateImportWSDialog.h"

#include <algorithm>
#include <utility>

#include "ListBrowserOptions.h"
#include "core/host/NameTables.h"
#include "rvfc/SDKLayer.h"
#include "ui/dialogs/ControlHandlers.h"
#include "ui/dialogs/DialogLayout.h"
#include "ui/dialogs/DialogTexts.h"

namespace RVFC::RVUI {

using Norvaskel::ImportCell;
using Norvaskel::ImportRow;
using Norvaskel::WorksheetColumn;
using Norvaskel::WorksheetValue;

namespace {

constexpr const char* kTable = "WorksheetManager";
constexpr int16_t kListWidth = 125;
constexpr int16_t kListHeight = 30;
constexpr int16_t kColumnWidth = 100;

// Every text comes from the WorksheetManager string table, the same table the export dialog uses.
TXString Text(const char* key) { return TXString::LoadLocalized(kTable, key); }

// A value shown by the column's field type; an empty value shows as the
// type's zero.
TXString ShownText(const WorksheetColumn& column, const WorksheetValue& value, bool document) {
    // A column of no field shows its text.
    switch (column.fieldType.value_or(RVFieldType::kText)) {
        // A value holding another alternative than the one a type expects shows as that type's
        // zero: an int32 column holding text shows 0, and a bool column holding text shows the
        // false text.
        case 1: {
            const auto* integer = std::get_if<int32_t>(&value);
            return TXString::FromInteger(integer ? *integer : 0);
        }
        case 2: {
            const auto* flag = std::get_if<bool>(&value);
            return Text(flag && *flag ? "ValueTrue" : "ValueFalse");
        }
        // All these types show a double through plain number formatting; a value of another
        // alternative shows as 0.
        case 3:
        case 7:
        case 10:
        case 11:
        case 20:
        case 21:
        case 22: {
            const auto* real = std::get_if<double>(&value);
            TXString text;
            gSDK->NumberToText(RVNumberFormat::kPlain, 0, 0, real ? *real : 0.0, text);
            return text;
        }
        default:
            break;
    }
    // Every other type shows text, including a column with no field type; a value that is not text
    // shows empty.
    const auto* text = std::get_if<TXString>(&value);
    if (!text) return {};
    // Only the document side maps a popup's stored value to its choice text, matched ignoring
    // case; the sheet side shows what the sheet holds, and a value that matches no choice shows as
    // stored.
    if (document && column.fieldType == RVFieldType::kPopup)
        for (const RVParameterChoice& choice : column.popupChoices)
            if (choice.value.EqualNoCase(*text)) return choice.text;
    return *text;
}

// A row counts as changed when any one of its cells is; a row with no cells is unchanged and is
// hidden by that filter.
bool RowChanged(const ImportRow& row) {
    return std::any_of(row.cells.begin(), row.cells.end(), [](const auto& entry) { return entry.second.changed; });
}

}  // namespace

CValidateImportWSDialog::CValidateImportWSDialog(Norvaskel::WorksheetBlock block) : m_block(std::move(block)) {
    SetSavedSettingsCategory(Norvaskel::DialogTexts::SettingsCategory("/ValidateImportWSDialog"));
    const std::pair<const char*, bool*> flags[] = {
        {"HideUnchangedRows", &m_hideUnchangedRows},       {"HideUnchangedColumns", &m_hideUnchangedColumns},
        {"HideReadOnlyColumns", &m_hideReadOnlyColumns},   {"AttachMissingRecords", &m_attachMissingRecords},
        {"CreateMissingRecords", &m_createMissingRecords}, {"CreateMissingFields", &m_createMissingFields},
        {"RecalcAfterImport", &m_recalcAfterImport},
    };
    // Only a stored text of exactly "True" sets a flag; a missing setting or any other text leaves
    // it false.
    for (const auto& [key, flag] : flags) {
        TXString value;
        *flag = ReadSavedSetting(key, value) && value == TXString("True");
    }
}

void CValidateImportWSDialog::BuildEventHandlers(CDialogEventHandlerTable<CValidateImportWSDialog>& table) {
    // Only the three filter boxes react at once; the settings boxes are read only at OK.
    for (const int32_t item : {kHideUnchangedRows, kHideUnchangedColumns, kHideReadOnlyColumns})
        CallOnControl<&CValidateImportWSDialog::OnFilterChanged>(table, item);
}

bool CValidateImportWSDialog::CreateDialogLayout() {
    if (!CreateDialog(Text("menu2"), Text("AcceptChanges"), Text("RejectChanges"), false, true, true)) return false;
    const auto box = [](LayoutControl control, const char* key) {
        return LayoutRow{.control = control, .text = Text(key)};
    };
    LayoutTable rows{
        {.control = &m_filtersGroup, .place = First(), .text = Text("Group_Filters")},
        {.control = &m_settingsGroup, .place = RightOf(m_filtersGroup), .text = Text("Group_Settings")},
        {.control = &m_blockGroup, .place = Below(m_filtersGroup), .text = m_block.worksheetName, .edges = kGrows},
        {.control = &m_list,
         .place = FirstIn(m_blockGroup),
         .width = kListWidth,
         .height = kListHeight,
         .edges = kGrows},
    };
    AddStacked(rows, FirstIn(m_filtersGroup),
               {box(&m_hideUnchangedRowsBox, "Graphics_HideUnchangedRows"),
                box(&m_hideReadOnlyColumnsBox, "Graphics_HideReadonlyColumns"),
                box(&m_hideUnchangedColumnsBox, "Graphics_HideUnchangedColumns")});
    AddStacked(rows, FirstIn(m_settingsGroup),
               {box(&m_attachRecordsBox, "Settings_AttachRecords"), box(&m_createRecordsBox, "Settings_CreateRecords"),
                box(&m_recalcAfterImportBox, "Settings_RecalcAfterImport")});
    // Create-fields is added apart from the stack and placed first inside the create-records box,
    // which is a check group box, so it nests under that option.
    rows.push_back(box(&m_createFieldsBox, "Settings_CreateFields"));
    rows.back().place = FirstIn(m_createRecordsBox);
    return BuildLayout(*this, rows);
}

// Binding makes the boxes open with the values the constructor restored.
void CValidateImportWSDialog::OnDefineDataExchange() {
    AddCheckBinding(kHideUnchangedRows, &m_hideUnchangedRows);
    AddCheckBinding(kHideUnchangedColumns, &m_hideUnchangedColumns);
    AddCheckBinding(kHideReadOnlyColumns, &m_hideReadOnlyColumns);
    AddCheckBinding(kAttachRecords, &m_attachMissingRecords);
    AddCheckBinding(kCreateRecords, &m_createMissingRecords);
    AddCheckBinding(kCreateFields, &m_createMissingFields);
    AddCheckBinding(kRecalcAfterImport, &m_recalcAfterImport);
}

void CValidateImportWSDialog::OnSetup() {
    RVDialog::OnSetup();
    FillList();
    // These three stay disabled, so the user cannot change them, yet their remembered values are
    // still written back at OK.
    for (const int32_t item : {kCreateFields, kCreateRecords, kAttachRecords}) EnableItem(item, false);
}

// The members are read from the boxes before the refill because FillList and IsColumnShown look
// only at the members.
void CValidateImportWSDialog::OnFilterChanged() {
    m_hideReadOnlyColumns = m_hideReadOnlyColumnsBox.GetState();
    m_hideUnchangedColumns = m_hideUnchangedColumnsBox.GetState();
    m_hideUnchangedRows = m_hideUnchangedRowsBox.GetState();
    FillList();
}

// An index column is shown whatever the filters say; a read-only column follows only the read-only
// filter, and a writable one follows only the unchanged filter. For example, with both filters on,
// an unchanged read-only column is hidden and a changed writable one is shown.
bool CValidateImportWSDialog::IsColumnShown(const WorksheetColumn& column) const {
    if (column.isIndex) return true;
    if (column.readOnly) return !m_hideReadOnlyColumns;
    return !m_hideUnchangedColumns || column.changed;
}

void CValidateImportWSDialog::FillList() {
    // Rows and columns are rebuilt from nothing on each call, so a filter change can drop columns
    // or bring them back.
    m_list.DeleteAllRows();
    m_list.DeleteAllColumns();
    m_list.SetOption(RVListOption::k1093, 1);
    m_list.SetOption(RVListOption::k1075, 0);
    m_list.SetOption(RVListOption::k934, 1);
    m_list.SetOption(RVListOption::k939, 1);
    for (const auto& [number, column] : m_block.columns) {
        if (!IsColumnShown(column)) continue;
        // A column with no title is headed by its formula.
        const TXString& title = column.title.IsEmpty() ? column.formula : column.title;
        const int32_t first = m_list.AddColumn(title, column.fieldName, kColumnWidth);
        m_list.GetColumn(first).SetOption(RVListColumnOption::k1038, 2);
        // A read-only column gets one list column for the sheet value; a writable one gets two,
        // the document's value first and the sheet's second, and the first column's option is then
        // set again with a different value.
        if (column.readOnly) continue;
        const int32_t second = m_list.AddColumn(title, column.fieldName, kColumnWidth);
        m_list.GetColumn(first).SetOption(RVListColumnOption::k1038, 3);
        m_list.GetColumn(second).SetOption(RVListColumnOption::k1038, 1);
    }
    for (const ImportRow& row : m_block.rows) {
        if (m_hideUnchangedRows && !RowChanged(row)) continue;
        const int32_t listRow = m_list.AddRow({}, 0);
        // Cells are placed by the running list column c, not by looking the column up: c moves one
        // for a read-only cell and two for a writable one, matching the widths given above. A cell
        // whose column is missing from the block or hidden moves c not at all.
        int32_t c = 0;
        for (const auto& [number, cell] : row.cells) {
            const auto column = m_block.columns.find(number);
            if (column == m_block.columns.end() || !IsColumnShown(column->second)) continue;
            const WorksheetColumn& shown = column->second;
            const TXString sheet = ShownText(shown, cell.sheetValue, false);
            TXString document = ShownText(shown, cell.storedValue, true);
            int64_t documentFill = kWhite;
            if (cell.recordMissing) {
                document = "<" + Text("MissingRecord") + ">";
                documentFill = kRed;
            }
            // This is checked after the missing record, so when both hold, the mismatch text wins;
            // either case paints the document cell red.
            if (shown.typeMismatch) {
                document = "<" + Text("FieldStyleMismatch") + ">";
                documentFill = kRed;
            }
            // A read-only cell shows only the sheet's value, on grey; its document value is not
            // shown.
            if (shown.readOnly) {
                ListBrowserCell only = m_list.GetCell(listRow, c);
                only.SetText(sheet);
                only.SetOption(RVListCellState::k999, 2);
                only.SetOption(RVListCellState::kFillColor, kGrey);
            } else {
                ListBrowserCell before = m_list.GetCell(listRow, c);
                before.SetText(document);
                before.SetOption(RVListCellState::kFillColor, documentFill);
                before.SetOption(RVListCellState::k999, 3);
                ++c;
                ListBrowserCell after = m_list.GetCell(listRow, c);
                after.SetText(sheet);
                // Green marks a cell the sheet changes, while the document cell beside it keeps
                // the fill chosen above.
                after.SetOption(RVListCellState::kFillColor, cell.changed ? kGreen : kWhite);
                if (cell.changed) after.SetOption(RVListCellState::k1000, 1);
                after.SetOption(RVListCellState::k999, 1);
            }
            ++c;
        }
    }
}

// The base handling runs first, then all seven box states are copied back, the three disabled ones
// included, and stored through BoolToText for the constructor to read the next time.
void CValidateImportWSDialog::OnDefaultButton() {
    RVDialog::OnDefaultButton();
    m_hideUnchangedRows = m_hideUnchangedRowsBox.GetState();
    m_hideUnchangedColumns = m_hideUnchangedColumnsBox.GetState();
    m_hideReadOnlyColumns = m_hideReadOnlyColumnsBox.GetState();
    m_attachMissingRecords = m_attachRecordsBox.GetState();
    m_createMissingFields = m_createFieldsBox.GetState();
    m_createMissingRecords = m_createRecordsBox.GetState();
    m_recalcAfterImport = m_recalcAfterImportBox.GetState();
    const std::pair<const char*, bool> flags[] = {
        {"HideUnchangedRows", m_hideUnchangedRows},       {"HideUnchangedColumns", m_hideUnchangedColumns},
        {"HideReadOnlyColumns", m_hideReadOnlyColumns},   {"AttachMissingRecords", m_attachMissingRecords},
        {"CreateMissingRecords", m_createMissingRecords}, {"CreateMissingFields", m_createMissingFields},
        {"RecalcAfterImport", m_recalcAfterImport},
    };
    for (const auto& [key, flag] : flags) WriteSavedSetting(key, Norvaskel::BoolToText(flag));
}

}  // namespace RVFC::RVUI
