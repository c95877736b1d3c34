/*
 * Backs the definition tables' buttons and row actions: layout rows for the buttons, mapping a
 * click back to its action, showing and enabling the buttons, and running an action on a table.
 * Act takes the selected row, hands it to the table's RemoveRow or RunRowDialog, and refills the
 * list after any change.
 */
#include "ui/dialogs/DefinitionTable.h"

namespace RVFC::RVUI {

namespace {

const char* ImageOf(DefinitionAction action) {
    switch (action) {
        case DefinitionAction::kAdd:
            return "Norvaskel/Images/Dialog/Add.png";
        case DefinitionAction::kDuplicate:
            return "Norvaskel/Images/Dialog/Duplicate.png";
        case DefinitionAction::kEdit:
            return "Norvaskel/Images/Dialog/Edit.png";
        case DefinitionAction::kRemove:
            break;
    }
    // kRemove, and any value outside the enum, get the Remove image.
    return "Norvaskel/Images/Dialog/Remove.png";
}

void AddButtons(LayoutTable& rows, LayoutPlace place, LayoutPlace (*next)(RVControl&),
                std::initializer_list<DefinitionButton> buttons, std::optional<EdgeBinding> edges) {
    for (const DefinitionButton& button : buttons) {
        rows.push_back({.control = button.button,
                        .place = place,
                        .text = ImageOf(button.action),
                        .help = button.help,
                        .edges = edges});
        // Each next button is placed from the one just added, so the buttons chain in the order
        // given.
        place = next(*button.button);
    }
}

}  // namespace

void AddDefinitionButtons(LayoutTable& rows, LayoutPlace first, std::initializer_list<DefinitionButton> buttons,
                          std::optional<EdgeBinding> edges) {
    AddButtons(rows, first, &RightOf, buttons, edges);
}

void AddStackedDefinitionButtons(LayoutTable& rows, LayoutPlace first, std::initializer_list<DefinitionButton> buttons,
                                 std::optional<EdgeBinding> edges) {
    AddButtons(rows, first, &Below, buttons, edges);
}

std::optional<DefinitionAction> DefinitionButtons::ActionOf(int32_t itemId) const {
    const std::pair<RVImageButtonCtrl*, DefinitionAction> buttons[] = {{add, DefinitionAction::kAdd},
                                                                       {duplicate, DefinitionAction::kDuplicate},
                                                                       {edit, DefinitionAction::kEdit},
                                                                       {remove, DefinitionAction::kRemove}};
    for (const auto& [button, action] : buttons)
        if (button && button->GetControlID() == itemId) return action;
    return std::nullopt;
}

void DefinitionButtons::Update(const DefinitionTableTab* shown) const {
    for (RVImageButtonCtrl* button : {add, duplicate, edit, remove})
        if (button) button->Show(shown != nullptr);
    // With no pane shown the buttons are only hidden; their enabled state is left as it was.
    if (!shown) return;
    // Counts the selected rows of the list itself, without checking them against the table's row
    // count.
    const bool one = shown->List().GetSelectedCount() == 1;
    if (add) add->Enable(true);
    for (RVImageButtonCtrl* button : {duplicate, edit, remove})
        if (button) button->Enable(one);
}

bool DefinitionTableTab::Act(DefinitionAction action) {
    const int32_t selected = SelectedRow();
    // Remove with no single valid selection changes nothing; every other action reaches the row
    // dialog, with -1 when no single row is selected.
    const bool changed = action == DefinitionAction::kRemove ? selected >= 0 && RemoveRow(static_cast<size_t>(selected))
                                                             : RunRowDialog(action, selected);
    if (!changed) return false;
    m_changed = true;
    Fill();
    return true;
}

int32_t DefinitionTableTab::SelectedRow() const { return SelectedEntry(m_list, RowCount()); }

int32_t SelectedEntry(const RVListBrowserCtrl& list, size_t count) {
    if (list.GetSelectedCount() != 1) return -1;
    const int32_t row = list.GetFirstSelectedRow();
    // For example, count 3 with only row 5 selected gives -1, as do no selection and two selected
    // rows.
    return row >= 0 && static_cast<size_t>(row) < count ? row : -1;
}

}  // namespace RVFC::RVUI
