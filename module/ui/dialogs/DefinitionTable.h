#pragma once
// A table of definitions on a settings tab: a list whose row i shows element
// i of the table (no sorting, one selected row), and the Add, Duplicate, Edit
// and Remove buttons under it. Add, Duplicate and Edit run the definition's
// own dialog over a new row, a copy of the selected one without its index, or
// the selected one; Remove refuses, after an alert, a row another table refers
// to. A change marks the table changed and fills the list again; the dialog
// stores the changed tables on OK and clears the marks.
//
// The buttons' rows of a layout table and the reading of which button was
// clicked serve any list of definitions, also one whose rows the document
// keeps (the insulation types).
#include <cstddef>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <optional>
#include <utility>
#include <vector>

#include "rvfc/Assert.h"
#include "rvfc/ui/RVButtonControls.h"
#include "rvfc/ui/RVDialog.h"
#include "rvfc/ui/RVListBrowserCtrl.h"
#include "ui/dialogs/DialogLayout.h"

namespace RVFC::RVUI {

enum class DefinitionAction { kAdd, kDuplicate, kEdit, kRemove };

// The position of the one selected row of a list showing `count` entries
// (row i for entry i); -1 unless exactly one row of an entry is selected.
int32_t SelectedEntry(const RVListBrowserCtrl& list, size_t count);

// One button of a definition list; its action gives its image.
struct DefinitionButton {
    RVImageButtonCtrl* button = nullptr;
    DefinitionAction action = DefinitionAction::kAdd;
    TXString help{};
};
// Adds the buttons side by side, the first at `first`; `edges` keeps them
// where they stand as the window grows (under a growing list, at its bottom
// left).
void AddDefinitionButtons(LayoutTable& rows, LayoutPlace first, std::initializer_list<DefinitionButton> buttons,
                          std::optional<EdgeBinding> edges = kBottomLeft);
// The same, one below the other (beside a list).
void AddStackedDefinitionButtons(LayoutTable& rows, LayoutPlace first, std::initializer_list<DefinitionButton> buttons,
                                 std::optional<EdgeBinding> edges);

// The buttons of one list, or of the lists of a tab control that share them;
// a list without Duplicate leaves it null.
struct DefinitionButtons {
    RVImageButtonCtrl* add = nullptr;
    RVImageButtonCtrl* duplicate = nullptr;
    RVImageButtonCtrl* edit = nullptr;
    RVImageButtonCtrl* remove = nullptr;

    // The action of a button's item id; none for another item.
    std::optional<DefinitionAction> ActionOf(int32_t itemId) const;
    // Shown while a table's pane is in front; Duplicate, Edit and Remove
    // enabled with one row selected.
    void Update(const class DefinitionTableTab* shown) const;
};

class DefinitionTableTab {
public:
    explicit DefinitionTableTab(RVListBrowserCtrl& list) : m_list(list) {}
    virtual ~DefinitionTableTab() = default;
    DefinitionTableTab(const DefinitionTableTab&) = delete;
    DefinitionTableTab& operator=(const DefinitionTableTab&) = delete;

    // Acts on the table; true when it changed.
    bool Act(DefinitionAction action);
    virtual void Fill() = 0;
    virtual size_t RowCount() const = 0;
    // The position of the one selected row; -1 unless exactly one row of
    // the table is selected.
    int32_t SelectedRow() const;
    const RVListBrowserCtrl& List() const { return m_list; }
    bool IsChanged() const { return m_changed; }
    void SetChanged(bool changed) { m_changed = changed; }

protected:
    // Runs the row dialog for Add, Duplicate or Edit of `selected` (-1 for Add).
    virtual bool RunRowDialog(DefinitionAction action, int32_t selected) = 0;
    // Removes the row unless another table refers to it.
    virtual bool RemoveRow(size_t at) = 0;

private:
    RVListBrowserCtrl& m_list;
    bool m_changed = false;
};

// The table of one kind of definition, which carries an Index other tables
// refer to it by (-1 for a row not stored yet).
template <class Row>
class DefinitionTable final : public DefinitionTableTab {
public:
    struct Hooks {
        // Runs the definition's dialog over a row: the row it gives on OK,
        // none when cancelled.
        std::function<std::optional<Row>(const Row&)> edit{};
        std::function<void()> fill{};
        // Whether another table refers to the index; empty when none can.
        std::function<bool(int32_t index)> inUse{};
        void (*inUseAlert)() = nullptr;
    };

    DefinitionTable(RVListBrowserCtrl& list, std::vector<Row>& rows, Hooks hooks)
        : DefinitionTableTab(list), m_rows(rows), m_hooks(std::move(hooks)) {}

    void Fill() override { m_hooks.fill(); }
    size_t RowCount() const override { return m_rows.size(); }

private:
    bool RunRowDialog(DefinitionAction action, int32_t selected) override {
        Row row;
        if (action != DefinitionAction::kAdd) {
            if (selected < 0) return false;
            // The table shows one line per row: a selected line has its row.
            NK_ASSERT(static_cast<size_t>(selected) < m_rows.size());
            row = m_rows[static_cast<size_t>(selected)];
            if (action == DefinitionAction::kDuplicate) row.Index = -1;
        }
        std::optional<Row> edited = m_hooks.edit(row);
        if (!edited) return false;
        if (action == DefinitionAction::kEdit)
            m_rows[static_cast<size_t>(selected)] = std::move(*edited);
        else
            m_rows.push_back(std::move(*edited));
        return true;
    }
    bool RemoveRow(size_t at) override {
        NK_ASSERT(at < m_rows.size());
        if (m_hooks.inUse && m_hooks.inUse(m_rows[at].Index)) {
            if (m_hooks.inUseAlert) m_hooks.inUseAlert();
            return false;
        }
        m_rows.erase(m_rows.begin() + static_cast<std::ptrdiff_t>(at));
        return true;
    }

    std::vector<Row>& m_rows;
    Hooks m_hooks;
};

// The edit hook of a table whose rows `Dialog` edits: runs a `Dialog` made
// from the row and `context` and gives the row `get` reads on OK, none when
// it is cancelled. The context is held by reference, so each run sees it as
// it is then; it must outlive the hook, as the owning dialog's members do.
template <class Dialog, class Row, class... Context>
std::function<std::optional<Row>(const Row&)> EditWith(Row (Dialog::*get)() const, const Context&... context) {
    return [get, &context...](const Row& row) -> std::optional<Row> {
        Dialog dialog(row, context...);
        if (dialog.RunDialog({}) != RVDialogEvent::kOK) return std::nullopt;
        return (dialog.*get)();
    };
}

}  // namespace RVFC::RVUI
