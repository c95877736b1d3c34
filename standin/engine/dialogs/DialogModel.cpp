/*
 * Classifies dialog items, keeps the pull-down selection rule, and looks items up by id in a
 * dialog's creation-ordered item list.
 */
#include "DialogModel.h"

#include <algorithm>

namespace StandIn {

bool DialogItem::IsGroup() const {
    return kind == RVDialogItemKind::GroupBox || kind == RVDialogItemKind::CheckGroupBox ||
           kind == RVDialogItemKind::RadioGroupBox || kind == RVDialogItemKind::TabPane;
}

bool DialogItem::IsPullDown() const {
    return kind == RVDialogItemKind::PullDownMenu || kind == RVDialogItemKind::ClassPopup;
}

void DialogItem::KeepPullDownSelection() {
    if (!IsPullDown()) return;
    const auto count = static_cast<int32_t>(choices.size());
    // With three choices a selection of 5 drops to 2; with no choices it becomes -1, and the next
    // line leaves it there.
    if (selected >= count) selected = count - 1;
    if (selected < 0 && count > 0 && !selectionCleared) selected = 0;
}

DialogItem* DialogModel::Find(int32_t item) {
    const auto it = std::find_if(items.begin(), items.end(), [&](const DialogItem& i) { return i.id == item; });
    return it == items.end() ? nullptr : &*it;
}

// The const lookup reuses the non-const one, which does not change the model.
const DialogItem* DialogModel::Find(int32_t item) const { return const_cast<DialogModel*>(this)->Find(item); }

std::vector<int32_t> DialogModel::ItemsIn(int32_t container) const {
    std::vector<int32_t> out;
    for (const DialogItem& item : items)
        if (item.placement != Placement::None && item.container == container) out.push_back(item.id);
    return out;
}

}  // namespace StandIn
