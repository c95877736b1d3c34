/*
 * Wraps a host list browser, its columns and its cells. ListBrowserColumn and ListBrowserCell each
 * keep a reference to the list plus a column index, or a row and a column index, and forward every
 * call to the host with the list's dialog and item ids. The list remembers, for each column, the
 * saved-settings key given to AddColumn. AddColumn reads a stored width under that key, and
 * SaveColumnWidths, called by the dialog on close, writes the current widths back.
 */
#include "rvfc/ui/RVListBrowserCtrl.h"

#include "rvfc/SDKLayer.h"
#include "rvfc/ui/RVDialog.h"
#include "sdk/SDKListJustify.h"

namespace RVFC::RVUI {

namespace {
// Remembered column widths outside this range are not taken.
constexpr int64_t kMinRememberedWidth = 11;
// The range is inclusive, so a stored "250" replaces the width passed in, while "5" or "1500"
// leaves the passed width.
constexpr int64_t kMaxRememberedWidth = 999;
}  // namespace

bool ListBrowserColumn::SetColumnKind(int32_t kind) {
    return gSDK->SetListColumnKind(m_list.GetDialogID(), m_list.GetControlID(), m_column, kind);
}

bool ListBrowserColumn::AddChoice(const TXString& text, int32_t value) {
    return gSDK->AddListColumnChoice(m_list.GetDialogID(), m_list.GetControlID(), m_column, text, value);
}

bool ListBrowserColumn::SetOption(int32_t selector, int64_t value) {
    return gSDK->SetListColumnOption(m_list.GetDialogID(), m_list.GetControlID(), m_column, selector, value);
}

// The column width is read through the list rather than straight from the host.
int16_t ListBrowserColumn::GetWidth() const { return m_list.GetColumnWidth(m_column); }

bool ListBrowserCell::SetText(const TXString& text) {
    return gSDK->SetListCellText(m_list.GetDialogID(), m_list.GetControlID(), m_row, m_column, text);
}

TXString ListBrowserCell::GetText() const {
    TXString text;
    // The text starts empty and is returned whatever the host call reports.
    gSDK->GetListCellText(m_list.GetDialogID(), m_list.GetControlID(), m_row, m_column, text);
    return text;
}

bool ListBrowserCell::SetIndexValue(int32_t value) {
    return gSDK->SetListCellIndexValue(m_list.GetDialogID(), m_list.GetControlID(), m_row, m_column, value);
}

bool ListBrowserCell::SetEditMode(int32_t mode) {
    return gSDK->SetListCellEditMode(m_list.GetDialogID(), m_list.GetControlID(), m_row, m_column, mode);
}

int32_t ListBrowserCell::GetEditMode() const {
    return gSDK->GetListCellEditMode(m_list.GetDialogID(), m_list.GetControlID(), m_row, m_column);
}

int32_t ListBrowserCell::GetIndexValue() const {
    return gSDK->GetListCellIndexValue(m_list.GetDialogID(), m_list.GetControlID(), m_row, m_column);
}

bool ListBrowserCell::SetOption(int32_t selector, int64_t value) {
    return gSDK->SetListCellOption(m_list.GetDialogID(), m_list.GetControlID(), m_row, m_column, selector, value);
}

bool ListBrowserCell::SetJustification(int64_t justification) {
    // Justification is a plain cell option under the selector from RVListJustify.
    return SetOption(RVListJustify::kCellOption, justification);
}

bool ListBrowserCell::SetTextColor(const RVRGBColor& colour) {
    // Each channel is shifted right by 8 to keep its high byte, and the bytes are packed red,
    // green, blue from high to low. For example, red 0xFFFF, green 0x8000 and blue 0 give
    // 0xFF8000.
    const int64_t rgb =
        (int64_t{colour.red} >> 8) << 16 | (int64_t{colour.green} >> 8) << 8 | int64_t{colour.blue} >> 8;
    return SetOption(RVListCellOption::kTextColor, rgb);
}

bool ListBrowserCell::SetTextStyle(int64_t style) { return SetOption(RVListCellOption::kTextStyle, style); }

int64_t ListBrowserCell::GetOption(int32_t selector) const {
    return gSDK->GetListCellOption(m_list.GetDialogID(), m_list.GetControlID(), m_row, m_column, selector);
}

bool RVListBrowserCtrl::Create(RVDialog* dialog, int16_t width, int16_t height) {
    RVDialogItemDesc desc = ItemDesc(RVDialogItemKind::ListBrowser);
    desc.width = width;
    desc.height = height;
    return CreateItem(dialog, desc);
}

void RVListBrowserCtrl::SetOption(int32_t selector, int64_t value) {
    gSDK->SetListOption(GetDialogID(), GetControlID(), selector, value);
}

void RVListBrowserCtrl::EnableSorting(bool enable) { gSDK->EnableListSorting(GetDialogID(), GetControlID(), enable); }

void RVListBrowserCtrl::EnableDragAndDrop(bool enable) {
    gSDK->EnableListDragAndDrop(GetDialogID(), GetControlID(), enable);
}

void RVListBrowserCtrl::EnableSingleLineSelection(bool enable) {
    gSDK->EnableListSingleLineSelection(GetDialogID(), GetControlID(), enable);
}

void RVListBrowserCtrl::EnableHierarchicalDisplay(bool enable) {
    gSDK->ListBrowserEnableHierarchicalDisplay(GetDialogID(), GetControlID(), enable);
}

int32_t RVListBrowserCtrl::AddImage(const TXString& path) {
    return gSDK->AddListImage(GetDialogID(), GetControlID(), path);
}

int32_t RVListBrowserCtrl::AddColumn(const TXString& title, const TXString& widthKey, int16_t width) {
    TXString remembered;
    // The saved width is looked up only with a dialog, a non-empty key and a successful read;
    // otherwise the given width stands.
    if (RVDialog* dialog = GetDialog();
        dialog && !widthKey.IsEmpty() && dialog->ReadSavedSetting(widthKey, remembered)) {
        const int64_t saved = remembered.ToInteger();
        if (saved >= kMinRememberedWidth && saved <= kMaxRememberedWidth) width = static_cast<int16_t>(saved);
    }
    const int32_t column = gSDK->AddListColumn(GetDialogID(), GetControlID(), title, width);
    // A negative column from the host is returned as is and records no key.
    if (column >= 0) {
        // The key list grows to cover the new index. For example, column 3 on a list holding one
        // key grows it to four, leaving entries 1 and 2 empty so that they are skipped on save.
        if (m_widthKeys.size() <= static_cast<size_t>(column)) m_widthKeys.resize(column + 1);
        m_widthKeys[column] = widthKey;
    }
    return column;
}

int32_t RVListBrowserCtrl::GetColumnCount() const { return gSDK->GetListColumnCount(GetDialogID(), GetControlID()); }

int16_t RVListBrowserCtrl::GetColumnWidth(int32_t column) const {
    return gSDK->GetListColumnWidth(GetDialogID(), GetControlID(), column);
}

int32_t RVListBrowserCtrl::AddRow(const TXString& text, int64_t userValue) {
    return gSDK->AddListRow(GetDialogID(), GetControlID(), text, userValue);
}

bool RVListBrowserCtrl::DeleteRow(int32_t row) { return gSDK->DeleteListRow(GetDialogID(), GetControlID(), row); }

void RVListBrowserCtrl::DeleteAllColumns() {
    gSDK->DeleteAllListColumns(GetDialogID(), GetControlID());
    // Keys are cleared together with the columns so that old keys are not written over new
    // columns.
    m_widthKeys.clear();
}

void RVListBrowserCtrl::DeleteAllRows() { gSDK->DeleteAllListRows(GetDialogID(), GetControlID()); }

int32_t RVListBrowserCtrl::GetRowCount() const { return gSDK->GetListRowCount(GetDialogID(), GetControlID()); }

int64_t RVListBrowserCtrl::GetRowUserValue(int32_t row) const {
    return gSDK->GetListRowUserValue(GetDialogID(), GetControlID(), row);
}

void RVListBrowserCtrl::GetSelectedRows(std::vector<uint64_t>& rows) const {
    // Rows are appended, and whatever the vector already holds stays in front of them.
    for (int32_t row : gSDK->GetListSelectedRows(GetDialogID(), GetControlID()))
        rows.push_back(static_cast<uint64_t>(row));
}

int32_t RVListBrowserCtrl::GetSelectedCount() const {
    // Each selection query fetches the full selected-row list from the host.
    return static_cast<int32_t>(gSDK->GetListSelectedRows(GetDialogID(), GetControlID()).size());
}

int32_t RVListBrowserCtrl::GetFirstSelectedRow() const {
    const std::vector<int32_t> rows = gSDK->GetListSelectedRows(GetDialogID(), GetControlID());
    // -1 means that no row is selected.
    return rows.empty() ? -1 : rows.front();
}

bool RVListBrowserCtrl::SelectRow(int32_t row, bool select) {
    return gSDK->SelectListRow(GetDialogID(), GetControlID(), row, select);
}

void RVListBrowserCtrl::EnableEditOfSelection(bool enable) {
    gSDK->EnableListEditOfSelection(GetDialogID(), GetControlID(), enable);
}

bool RVListBrowserCtrl::SetEditChoices(const std::vector<RVListEditValue>& choices, int32_t marked) {
    return gSDK->SetListEditChoices(GetDialogID(), GetControlID(), choices, marked);
}

bool RVListBrowserCtrl::GetEditedValue(RVListEditValue& out) const {
    return gSDK->GetListEditedValue(GetDialogID(), GetControlID(), out);
}

void RVListBrowserCtrl::SaveColumnWidths() const {
    RVDialog* dialog = GetDialog();
    if (!dialog) return;
    // Columns with an empty key are skipped, and every other column writes its current width as
    // decimal text under its key.
    for (size_t column = 0; column < m_widthKeys.size(); ++column)
        if (!m_widthKeys[column].IsEmpty())
            dialog->WriteSavedSetting(m_widthKeys[column],
                                      TXString::FromInteger(GetColumnWidth(static_cast<int32_t>(column))));
}

}  // namespace RVFC::RVUI
