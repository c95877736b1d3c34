#pragma once
// A handler-table entry that calls a method of the dialog, so that a dialog
// names the method an item's events go to instead of writing a forwarding
// function for each. The method takes nothing, the item id, or the item id
// and the event data.
#include <cstdint>
#include <type_traits>

#include "rvfc/ui/RVControlsContainer.h"

namespace RVFC::RVUI {

template <auto method, class TDialog>
void CallMethod(TDialog* dialog, int32_t itemId, RVDialogEventArgs& args) {
    if constexpr (std::is_invocable_v<decltype(method), TDialog*>)
        (dialog->*method)();
    else if constexpr (std::is_invocable_v<decltype(method), TDialog*, int32_t>)
        (dialog->*method)(itemId);
    else
        (dialog->*method)(itemId, args);
}

// Sends the item's control events to `method`.
template <auto method, class TDialog>
void CallOnControl(CDialogEventHandlerTable<TDialog>& table, int32_t itemId) {
    table[itemId].controlHandler = &CallMethod<method, TDialog>;
}

}  // namespace RVFC::RVUI
