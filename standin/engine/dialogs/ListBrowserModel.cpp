/*
 * Keeps a list browser's columns and data rows and derives the view rows that most row indices
 * here address. Rows are stored in data order; View builds, and keeps in m_view while m_viewValid
 * is set, a list of ShownRow mapping each view index to a data row or, in a hierarchical list, to
 * a container header whose data is -1. A row's container is the text before the first '-' in the
 * hierarchical column, and container states are kept by name in m_containers. Accessors go through
 * Shown and DataCell, so a bad index or a container row fails cell operations.
 */
#include "ListBrowserModel.h"

#include <algorithm>

namespace StandIn {

int32_t ListBrowserModel::AddColumn(const TXString& title, int16_t width) {
    // The new column gets an empty cell in every existing row, keeping each row's cell count equal
    // to the column count; the index returned is that of the new, last column.
    m_columns.push_back({title, width, 0, 0, 0, {}, {}});
    for (Row& row : EditRows()) row.cells.emplace_back();
    Changed();
    return ColumnCount() - 1;
}

void ListBrowserModel::DeleteAllColumns() {
    m_columns.clear();
    // The hierarchical column is reset because its index would no longer name a column.
    m_hierColumn = -1;
    DeleteAllRows();
}

ListBrowserModel::Column* ListBrowserModel::GetColumn(int32_t column) {
    return column >= 0 && column < ColumnCount() ? &m_columns[column] : nullptr;
}

const ListBrowserModel::Column* ListBrowserModel::GetColumn(int32_t column) const {
    return column >= 0 && column < ColumnCount() ? &m_columns[column] : nullptr;
}

int32_t ListBrowserModel::AddImage(const TXString& path) {
    m_images.push_back(path);
    return static_cast<int32_t>(m_images.size()) - 1;
}

int32_t ListBrowserModel::AddRow(const TXString& text, int64_t userValue) {
    // A row needs a first cell for its text, so a list without columns refuses the row with -1.
    if (m_columns.empty()) return -1;
    Row row;
    row.cells.resize(m_columns.size());
    row.cells[0].text = text;
    row.userValue = userValue;
    EditRows().push_back(std::move(row));
    const auto data = static_cast<int32_t>(Rows().size()) - 1;
    // A flat list shows the new row last: filling a list row by row stays
    // linear in its rows.
    if (!Hierarchical()) {
        // In a flat view, view index equals data index, so appending to a valid cache is enough;
        // an invalid cache is rebuilt by View on the next line.
        if (m_viewValid) m_view.push_back({data, {}});
        return static_cast<int32_t>(View().size()) - 1;
    }
    // In a hierarchical list the new row may fall under a container, so the view is rebuilt and
    // searched for it.
    Changed();
    const auto& view = View();
    for (size_t i = 0; i < view.size(); ++i)
        if (view[i].data == data) return static_cast<int32_t>(i);
    return -1;  // inside a closed container
}

// The first column of kind kDragHandle, or -1 when there is none.
int32_t ListBrowserModel::DragColumn() const {
    for (int32_t column = 0; column < ColumnCount(); ++column)
        if (m_columns[column].kind == RVListColumnKind::kDragHandle) return column;
    return -1;
}

// Row indices here are data indices, which equal view indices since a hierarchical list is
// refused. Rows 0 to 4 with {1,3} dragged from 1 onto 4 (down): split 5, kept 0,2,4, then 1,3,
// giving 0,2,4,1,3; {3} dragged from 3 onto 1 (up): split 1, giving 0,3,1,2,4.
bool ListBrowserModel::MoveRows(const std::vector<int32_t>& rows, int32_t beginRow, int32_t dropRow) {
    const auto count = static_cast<int32_t>(Rows().size());
    const auto valid = [count](int32_t row) { return row >= 0 && row < count; };
    if (!dragAndDrop || Hierarchical() || DragColumn() < 0 || rows.empty() || !valid(beginRow) || !valid(dropRow) ||
        !std::all_of(rows.begin(), rows.end(), valid))
        return false;
    std::vector<bool> dragged(Rows().size(), false);
    // Repeated rows in the list set the same flag, so a duplicate moves the row once.
    for (int32_t row : rows) dragged[row] = true;
    const bool up = dropRow < beginRow;
    std::vector<Row> order;
    order.reserve(Rows().size());
    const auto keep = [&](int32_t from, int32_t to) {
        for (int32_t row = from; row < to; ++row)
            if (!dragged[row]) order.push_back(Rows()[row]);
    };
    // Up: the rows land before the drop row; down: after it.
    const int32_t split = up ? dropRow : dropRow + 1;
    keep(0, split);
    for (int32_t row = 0; row < count; ++row)
        if (dragged[row]) order.push_back(Rows()[row]);
    keep(split, count);
    EditRows() = std::move(order);
    Changed();
    return true;
}

// The row is a view index; a container header has no data row and cannot be deleted.
bool ListBrowserModel::DeleteRow(int32_t row) {
    const ShownRow* shown = Shown(row);
    if (!shown || shown->data < 0) return false;
    std::vector<Row>& rows = EditRows();
    rows.erase(rows.begin() + shown->data);
    Changed();
    return true;
}

void ListBrowserModel::DeleteAllRows() {
    m_rows.Reset();
    m_containers.clear();
    Changed();
}

int64_t ListBrowserModel::UserValue(int32_t row) const {
    const ShownRow* shown = Shown(row);
    // 0 for an index out of range and for a container header.
    return shown && shown->data >= 0 ? Rows()[shown->data].userValue : 0;
}

bool ListBrowserModel::SetText(int32_t row, int32_t column, const TXString& text) {
    const ShownRow* shown = Shown(row);
    Cell* cell = DataCell(row, column);
    if (!cell) return false;
    // A child row stores its container name, a dash and the text in the hierarchical column, so
    // setting "B" on a row in container "A" stores "A-B"; the prefix is unchanged, so the row
    // stays in its container.
    if (Hierarchical() && column == m_hierColumn && !shown->container.empty()) {
        cell->text = TXString(shown->container + "-" + text.str());
    } else {
        cell->text = text;
        // New text in the hierarchical column of a flat or top-level row can give it a container,
        // so the view is marked changed.
        if (column == m_hierColumn) Changed();
    }
    return true;
}

bool ListBrowserModel::GetText(int32_t row, int32_t column, TXString& out) const {
    out.Clear();
    const ShownRow* shown = Shown(row);
    if (!shown || !GetColumn(column)) return false;
    if (shown->data < 0) {
        // A container row shows its text in the hierarchical column only.
        if (column != m_hierColumn) return false;
        out = TXString(shown->container);
        return true;
    }
    const Cell& cell = Rows()[shown->data].cells[column];
    if (Hierarchical() && column == m_hierColumn && !shown->container.empty())
        out = TXString(cell.text.str().substr(shown->container.size() + 1));
    else
        out = cell.text;
    return true;
}

TXString ListBrowserModel::Text(int32_t row, int32_t column) const {
    TXString out;
    // Gives an empty text when GetText fails.
    GetText(row, column, out);
    return out;
}

bool ListBrowserModel::SetIndexValue(int32_t row, int32_t column, int32_t value) {
    Cell* cell = DataCell(row, column);
    if (!cell) return false;
    cell->indexValue = value;
    return true;
}

int32_t ListBrowserModel::IndexValue(int32_t row, int32_t column) const {
    const ShownRow* shown = Shown(row);
    const Cell* cell = DataCell(row, column);
    if (!cell) return -1;
    // A child row's hierarchical cell reports kChildRowIndexValue in place of its stored value.
    if (Hierarchical() && column == m_hierColumn && !shown->container.empty()) return kChildRowIndexValue;
    return cell->indexValue;
}

bool ListBrowserModel::SetCellOption(int32_t row, int32_t column, int32_t selector, int64_t value) {
    Cell* cell = DataCell(row, column);
    if (!cell) return false;
    // Sets or overwrites the option for this selector; other selectors are kept.
    cell->options[selector] = value;
    return true;
}

bool ListBrowserModel::SetCellSample(int32_t row, int32_t column, const Sample& sample) {
    Cell* cell = DataCell(row, column);
    if (!cell) return false;
    cell->sample = sample;
    return true;
}

std::optional<ListBrowserModel::Sample> ListBrowserModel::CellSample(int32_t row, int32_t column) const {
    const Cell* cell = DataCell(row, column);
    return cell ? cell->sample : std::nullopt;
}

int64_t ListBrowserModel::CellOption(int32_t row, int32_t column, int32_t selector) const {
    const Cell* cell = DataCell(row, column);
    if (!cell) return 0;
    const auto it = cell->options.find(selector);
    // A selector never set reads as 0, as does a missing cell.
    return it == cell->options.end() ? 0 : it->second;
}

bool ListBrowserModel::CycleChoice(int32_t row, int32_t column) {
    Cell* cell = DataCell(row, column);
    if (!cell || m_columns[column].choices.empty()) return false;
    const auto& choices = m_columns[column].choices;
    const auto it =
        std::find_if(choices.begin(), choices.end(), [&](const Choice& c) { return c.value == cell->indexValue; });
    // With choice values {10,20,30}, a cell at 20 moves to 30, one at 30 wraps to 10, and one
    // holding a value not among the choices moves to 10.
    const size_t next = it == choices.end() ? 0 : (size_t(it - choices.begin()) + 1) % choices.size();
    cell->indexValue = choices[next].value;
    return true;
}

bool ListBrowserModel::Select(int32_t row, bool select) {
    const ShownRow* shown = Shown(row);
    if (!shown) return false;
    // With single-line selection, selecting clears the other rows first; deselecting leaves them.
    if (select && singleLineSelection) ClearSelection();
    if (shown->data >= 0)
        EditRows()[shown->data].selected = select;
    else
        m_containers[shown->container].selected = select;
    return true;
}

void ListBrowserModel::ClearSelection() {
    for (Row& row : EditRows()) row.selected = false;
    for (auto& [text, state] : m_containers) state.selected = false;
}

// Gives view indices, so a selected row hidden in a closed container is not reported.
std::vector<int32_t> ListBrowserModel::SelectedRows() const {
    std::vector<int32_t> out;
    const auto& view = View();
    for (size_t i = 0; i < view.size(); ++i) {
        const ShownRow& shown = view[i];
        bool selected = false;
        if (shown.data >= 0) {
            selected = Rows()[shown.data].selected;
        } else if (const auto it = m_containers.find(shown.container); it != m_containers.end()) {
            selected = it->second.selected;
        }
        if (selected) out.push_back(static_cast<int32_t>(i));
    }
    return out;
}

void ListBrowserModel::EnableHierarchy(bool enable) {
    m_hierarchy = enable;
    Changed();
}

bool ListBrowserModel::MakeColumnHierarchical(int32_t column) {
    if (!GetColumn(column)) return false;
    m_hierColumn = column;
    Changed();
    return true;
}

bool ListBrowserModel::IsContainer(int32_t row) const {
    const ShownRow* shown = Shown(row);
    return shown && shown->data < 0;
}

bool ListBrowserModel::IsExpanded(int32_t row) const {
    const ShownRow* shown = Shown(row);
    if (!shown || shown->data >= 0) return false;
    const auto it = m_containers.find(shown->container);
    return it != m_containers.end() && it->second.expanded;
}

bool ListBrowserModel::Expand(int32_t row) {
    const ShownRow* shown = Shown(row);
    if (!shown || shown->data >= 0) return false;
    m_containers[shown->container].expanded = true;
    Changed();
    return true;
}

int32_t ListBrowserModel::Collapse(int32_t row) {
    if (!IsExpanded(row)) return 0;
    const int32_t before = RowCount();
    m_containers[Shown(row)->container].expanded = false;
    Changed();
    // The rows hidden by the collapse: a container with three child rows shown gives 3.
    return before - RowCount();
}

std::string ListBrowserModel::ContainerOf(int32_t data) const {
    if (!Hierarchical()) return {};
    const std::string& text = Rows()[data].cells[m_hierColumn].text.str();
    const size_t dash = text.find('-');
    // "A-B-C" gives container "A"; text without a dash, or starting with one, gives an empty name,
    // which View treats as a top-level row.
    return dash == std::string::npos ? std::string() : text.substr(0, dash);
}

const std::vector<ListBrowserModel::ShownRow>& ListBrowserModel::View() const {
    if (m_viewValid) return m_view;
    m_view.clear();
    if (!Hierarchical()) {
        for (size_t i = 0; i < Rows().size(); ++i) m_view.push_back({static_cast<int32_t>(i), {}});
    } else {
        // Top-level entries in order of first appearance, each container
        // followed by its rows when it is open.
        std::vector<std::string> order;
        std::map<std::string, std::vector<int32_t>> children;
        for (size_t i = 0; i < Rows().size(); ++i) {
            const auto data = static_cast<int32_t>(i);
            const std::string container = ContainerOf(data);
            if (container.empty()) {
                order.push_back({});
                children[{}].push_back(data);
                continue;
            }
            // A container takes its place at its first row, so later rows of it join that header.
            if (!children.count(container)) order.push_back(container);
            children[container].push_back(data);
        }
        size_t topLevel = 0;
        for (const std::string& container : order) {
            if (container.empty()) {
                m_view.push_back({children[{}][topLevel++], {}});
                continue;
            }
            m_view.push_back({-1, container});
            const auto it = m_containers.find(container);
            // A container with no entry in m_containers counts as closed.
            if (it != m_containers.end() && it->second.expanded)
                for (int32_t data : children[container]) m_view.push_back({data, container});
        }
    }
    m_viewValid = true;
    return m_view;
}

const ListBrowserModel::ShownRow* ListBrowserModel::Shown(int32_t row) const {
    const auto& view = View();
    return row >= 0 && row < static_cast<int32_t>(view.size()) ? &view[row] : nullptr;
}

ListBrowserModel::Cell* ListBrowserModel::DataCell(int32_t row, int32_t column) {
    const ShownRow* shown = Shown(row);
    // Null for a container header, a row out of range or a column out of range, so cell setters
    // refuse those cases.
    if (!shown || shown->data < 0 || !GetColumn(column)) return nullptr;
    return &EditRows()[shown->data].cells[column];
}

const ListBrowserModel::Cell* ListBrowserModel::DataCell(int32_t row, int32_t column) const {
    const ShownRow* shown = Shown(row);
    if (!shown || shown->data < 0 || !GetColumn(column)) return nullptr;
    return &Rows()[shown->data].cells[column];
}

}  // namespace StandIn

namespace StandIn {

bool ListBrowserModel::SetEditMode(int32_t row, int32_t column, int32_t mode) {
    Cell* cell = DataCell(row, column);
    // The mode must lie between kNone and kChoiceList.
    if (!cell || mode < RVListCellEdit::kNone || mode > RVListCellEdit::kChoiceList) return false;
    cell->editMode = mode;
    return true;
}

int32_t ListBrowserModel::EditMode(int32_t row, int32_t column) const {
    const Cell* cell = DataCell(row, column);
    return cell ? cell->editMode : RVListCellEdit::kNone;
}

std::vector<int32_t> ListBrowserModel::EditTargets(int32_t row, int32_t column) const {
    const std::vector<int32_t> selected = SelectedRows();
    // Without editSelection, or when the edited row is not selected, the edit goes to that row
    // alone. With selected rows {1,2,4} and row 2 edited, the targets are the selected
    // non-container rows whose edit mode in the column equals row 2's, such as {1,2} when row 4's
    // differs.
    if (!editSelection || std::find(selected.begin(), selected.end(), row) == selected.end()) return {row};
    std::vector<int32_t> out;
    const int32_t mode = EditMode(row, column);
    for (const int32_t other : selected)
        if (!IsContainer(other) && EditMode(other, column) == mode) out.push_back(other);
    return out;
}

}  // namespace StandIn
