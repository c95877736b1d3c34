#pragma once
// A list browser: columns (with remembered widths), rows of cells, images,
// selection and the host's hierarchical display. Rows are counted as the
// host shows them.
#include <vector>

#include "rvfc/ui/RVControl.h"

namespace RVFC::RVUI {

class RVListBrowserCtrl;

// One column of a list browser, by position.
class ListBrowserColumn {
public:
    ListBrowserColumn(const RVListBrowserCtrl& list, int32_t column) : m_list(list), m_column(column) {}
    int32_t GetIndex() const { return m_column; }
    bool SetColumnKind(int32_t kind);
    // A choice of the column's cells: its text and its index value (the
    // index of the image it shows, where the list has images).
    bool AddChoice(const TXString& text, int32_t value);
    bool SetOption(int32_t selector, int64_t value);
    int16_t GetWidth() const;

private:
    const RVListBrowserCtrl& m_list;
    int32_t m_column;
};

// One cell of a list browser, by row and column.
class ListBrowserCell {
public:
    ListBrowserCell(const RVListBrowserCtrl& list, int32_t row, int32_t column)
        : m_list(list), m_row(row), m_column(column) {}
    bool SetText(const TXString& text);
    // How the cell aligns its text or image: an RVListJustify value.
    bool SetJustification(int64_t justification);
    // The colour of the cell's text, each channel taken to 8 bits.
    bool SetTextColor(const RVRGBColor& colour);
    // How the text is drawn: an RVListTextStyle value.
    bool SetTextStyle(int64_t style);
    TXString GetText() const;
    bool SetIndexValue(int32_t value);
    // -1 for a cell the host cannot read.
    int32_t GetIndexValue() const;
    bool SetOption(int32_t selector, int64_t value);
    int64_t GetOption(int32_t selector) const;
    // How the user edits the cell in place (RVListCellEdit).
    bool SetEditMode(int32_t mode);
    int32_t GetEditMode() const;

private:
    const RVListBrowserCtrl& m_list;
    int32_t m_row;
    int32_t m_column;
};

class RVListBrowserCtrl : public RVControl {
public:
    using RVControl::RVControl;
    // Width in characters, height in lines.
    virtual bool Create(RVDialog* dialog, int16_t width, int16_t height);

    // Host list settings by selector (934, 939, 1075, 1091, 1093, 1266, ...).
    void SetOption(int32_t selector, int64_t value);
    void EnableSorting(bool enable);
    void EnableSingleLineSelection(bool enable);
    void EnableHierarchicalDisplay(bool enable);
    // Rows are then dragged by the column of kind RVListColumnKind::kDragHandle.
    void EnableDragAndDrop(bool enable);
    // Index of the image, -1 when the host cannot find it.
    int32_t AddImage(const TXString& path);

    // A width remembered under `widthKey` in the dialog's saved settings (11
    // to 999) replaces `width`; the dialog remembers it again when it closes.
    int32_t AddColumn(const TXString& title, const TXString& widthKey, int16_t width);
    int32_t AddPlainColumn(const TXString& title, int16_t width) { return AddColumn(title, {}, width); }
    int32_t GetColumnCount() const;
    // Deletes every column and every row.
    void DeleteAllColumns();
    int16_t GetColumnWidth(int32_t column) const;
    ListBrowserColumn GetColumn(int32_t column) const { return ListBrowserColumn(*this, column); }

    // Index of the new row, -1 when none was added.
    int32_t AddRow(const TXString& text, int64_t userValue);
    bool DeleteRow(int32_t row);
    void DeleteAllRows();
    int32_t GetRowCount() const;
    int64_t GetRowUserValue(int32_t row) const;
    ListBrowserCell GetCell(int32_t row, int32_t column) const { return ListBrowserCell(*this, row, column); }

    // Appends the selected rows, in ascending order.
    void GetSelectedRows(std::vector<uint64_t>& rows) const;
    int32_t GetSelectedCount() const;
    // -1 when no row is selected.
    int32_t GetFirstSelectedRow() const;
    bool SelectRow(int32_t row, bool select);

    // Edits in place: a value given to a cell of a selected row goes to the
    // same cell of every selected row edited the same way.
    void EnableEditOfSelection(bool enable);
    // Answers the host's question for the choices of the cell being edited.
    bool SetEditChoices(const std::vector<RVListEditValue>& choices, int32_t marked);
    // The value the latest event gave a cell; false when it gave none.
    bool GetEditedValue(RVListEditValue& out) const;

    // Writes the remembered column widths (the dialog does it when it closes).
    void SaveColumnWidths() const;

private:
    std::vector<TXString> m_widthKeys;  // by column
};

}  // namespace RVFC::RVUI
