#pragma once
// The content of one list browser: columns, rows of cells, images, selection
// and the hierarchical display. Rows are addressed as shown: with the
// hierarchical display on, rows whose text in the hierarchical column reads
// "container-child" are shown under one container row per container text
// (closed until opened), in order of first appearance; rows without "-" stay
// at the top level. The hierarchical cell of a child row shows the text after
// the first "-" and reports index value 7.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "CopyOnWrite.h"
#include "TXString.h"
#include "sdk/SDKDialogs.h"

namespace StandIn {

class ListBrowserModel {
public:
    static constexpr int32_t kChildRowIndexValue = 7;

    struct Choice {
        TXString text;
        int32_t value = 0;
        friend bool operator==(const Choice&, const Choice&) = default;
    };
    struct Column {
        TXString title;
        int16_t width = 0;
        int32_t kind = 0;
        int32_t displayType = 0;
        int32_t editType = 0;
        std::vector<Choice> choices;
        std::map<int32_t, int64_t> options;
    };
    // A line sample a cell shows: dash style (0 solid) and line weight.
    struct Sample {
        int16_t dashStyle = 0;
        int16_t lineWeight = 0;
    };
    struct Cell {
        TXString text;
        int32_t indexValue = -1;
        std::map<int32_t, int64_t> options;
        std::optional<Sample> sample;
        int32_t editMode = RVListCellEdit::kNone;
    };
    struct Event {
        int32_t kind = 0;
        int32_t row = -1;
        int32_t column = -1;
    };

    // Columns and images.
    int32_t AddColumn(const TXString& title, int16_t width);
    int32_t ColumnCount() const { return static_cast<int32_t>(m_columns.size()); }
    // The rows go with the columns.
    void DeleteAllColumns();
    Column* GetColumn(int32_t column);
    const Column* GetColumn(int32_t column) const;
    int32_t AddImage(const TXString& path);
    const std::vector<TXString>& Images() const { return m_images; }

    // Rows, as shown.
    int32_t AddRow(const TXString& text, int64_t userValue);
    bool DeleteRow(int32_t row);
    void DeleteAllRows();
    int32_t RowCount() const { return static_cast<int32_t>(View().size()); }
    int64_t UserValue(int32_t row) const;
    bool SetText(int32_t row, int32_t column, const TXString& text);
    bool GetText(int32_t row, int32_t column, TXString& out) const;
    TXString Text(int32_t row, int32_t column) const;
    bool SetIndexValue(int32_t row, int32_t column, int32_t value);
    int32_t IndexValue(int32_t row, int32_t column) const;
    bool SetCellOption(int32_t row, int32_t column, int32_t selector, int64_t value);
    int64_t CellOption(int32_t row, int32_t column, int32_t selector) const;
    bool SetCellSample(int32_t row, int32_t column, const Sample& sample);
    // None for a cell that shows no sample or is not there.
    std::optional<Sample> CellSample(int32_t row, int32_t column) const;
    // The cell's index value moves on to the column's next choice (the first
    // when it holds none of them), as a click on a choice cell does.
    bool CycleChoice(int32_t row, int32_t column);

    // Selection; a list with single-line selection keeps at most one row.
    bool Select(int32_t row, bool select);
    void ClearSelection();
    std::vector<int32_t> SelectedRows() const;
    bool singleLineSelection = false;
    bool sorting = true;
    std::map<int32_t, int64_t> options;
    Event lastEvent;

    // Drag and drop of rows, in a flat list that accepts it and has a drag
    // column: the dragged rows leave their places and land where the row
    // they are dropped on stood, before it when they came from below (the
    // drag began below it), after it otherwise. The rows keep their order
    // among themselves. False, with nothing moved, for a drag the list
    // cannot take.
    bool dragAndDrop = false;
    int32_t DragColumn() const;
    bool MoveRows(const std::vector<int32_t>& rows, int32_t beginRow, int32_t dropRow);
    // The description the latest event carries; only the drop's has one.
    std::optional<RVListDrag> lastDrag;

    // Editing cells in place. The value of an edit goes to the cell and, with
    // edit of the selection on and the cell's row selected, to the same cell
    // of every selected row edited the same way (EditTargets).
    bool SetEditMode(int32_t row, int32_t column, int32_t mode);
    int32_t EditMode(int32_t row, int32_t column) const;
    std::vector<int32_t> EditTargets(int32_t row, int32_t column) const;
    bool editSelection = false;
    // What the dialog offered when the host asked for a cell's choices.
    std::vector<RVListEditValue> editChoices;
    int32_t markedChoice = -1;
    // The value the latest event carries; only a changed value has one.
    std::optional<RVListEditValue> lastEdit;

    // Hierarchy.
    void EnableHierarchy(bool enable);
    bool HierarchyEnabled() const { return m_hierarchy; }
    bool MakeColumnHierarchical(int32_t column);
    bool IsContainer(int32_t row) const;
    bool IsExpanded(int32_t row) const;
    bool Expand(int32_t row);
    int32_t Collapse(int32_t row);

private:
    struct Row {
        std::vector<Cell> cells;
        int64_t userValue = 0;
        bool selected = false;
    };
    struct ContainerState {
        bool expanded = false;
        bool selected = false;
    };
    // One shown row: a data row, or a container row named by its text.
    struct ShownRow {
        int32_t data = -1;
        std::string container;
    };

    bool Hierarchical() const { return m_hierarchy && m_hierColumn >= 0 && m_hierColumn < ColumnCount(); }
    const std::vector<ShownRow>& View() const;
    const ShownRow* Shown(int32_t row) const;
    Cell* DataCell(int32_t row, int32_t column);
    const Cell* DataCell(int32_t row, int32_t column) const;
    // Container text of a data row; empty when the row stands at the top level.
    std::string ContainerOf(int32_t data) const;
    void Changed() { m_viewValid = false; }
    const std::vector<Row>& Rows() const { return m_rows.Read(); }
    std::vector<Row>& EditRows() { return m_rows.Write(); }

    std::vector<Column> m_columns;
    // Shared with the copies the dialog log keeps until either changes.
    CopyOnWrite<std::vector<Row>> m_rows;
    std::vector<TXString> m_images;
    std::map<std::string, ContainerState> m_containers;
    bool m_hierarchy = false;
    int32_t m_hierColumn = -1;
    mutable std::vector<ShownRow> m_view;
    mutable bool m_viewValid = false;
};

}  // namespace StandIn
