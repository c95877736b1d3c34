/*
 * Creates pull-down menus, list boxes and class pop-ups as dialog items and wraps the host menu
 * calls of the pull-down. Items are added with a position and a user value, selected by text or by
 * index, and read back by index. GetSelectedText combines the selected index with GetItemText.
 */
#include "rvfc/ui/RVPullDownMenuCtrl.h"

#include "rvfc/SDKLayer.h"

namespace RVFC::RVUI {

bool RVPullDownMenuCtrl::Create(RVDialog* dialog, int16_t width) {
    RVDialogItemDesc desc = ItemDesc(RVDialogItemKind::PullDownMenu);
    desc.width = width;
    return CreateItem(dialog, desc);
}

// The list box takes a width and a height, while the pull-down takes only a width.
bool RVListBoxCtrl::Create(RVDialog* dialog, int16_t width, int16_t height) {
    RVDialogItemDesc desc = ItemDesc(RVDialogItemKind::ListBox);
    desc.width = width;
    desc.height = height;
    return CreateItem(dialog, desc);
}

// position chooses where the item goes in the menu, and the user value is stored with it for
// GetItemUserValue to read back.
bool RVPullDownMenuCtrl::AddItem(const TXString& text, int32_t position, int64_t userValue) {
    return gSDK->AddMenuItem(GetDialogID(), GetControlID(), text, position, userValue);
}

void RVPullDownMenuCtrl::DeleteAllItems() { gSDK->DeleteAllMenuItems(GetDialogID(), GetControlID()); }

bool RVPullDownMenuCtrl::SelectItem(const TXString& text) {
    return gSDK->SelectMenuItemByText(GetDialogID(), GetControlID(), text);
}

bool RVPullDownMenuCtrl::SelectIndex(int32_t index) {
    return gSDK->SelectMenuItem(GetDialogID(), GetControlID(), index);
}

int32_t RVPullDownMenuCtrl::GetSelectedIndex() const {
    return gSDK->GetSelectedMenuItem(GetDialogID(), GetControlID());
}

// Makes two host calls: one for the selected index, then one for the text at that index.
TXString RVPullDownMenuCtrl::GetSelectedText() const { return GetItemText(GetSelectedIndex()); }

int32_t RVPullDownMenuCtrl::GetItemCount() const { return gSDK->GetMenuItemCount(GetDialogID(), GetControlID()); }

TXString RVPullDownMenuCtrl::GetItemText(int32_t index) const {
    return gSDK->GetMenuItemText(GetDialogID(), GetControlID(), index);
}

int64_t RVPullDownMenuCtrl::GetItemUserValue(int32_t index) const {
    return gSDK->GetMenuItemUserValue(GetDialogID(), GetControlID(), index);
}

}  // namespace RVFC::RVUI

namespace RVFC::RVUI {

// Only the width is set, so the item kind alone makes this a class pop-up.
bool RVChooseClassPopupCtrl::Create(RVDialog* dialog, int16_t width) {
    RVDialogItemDesc desc = ItemDesc(RVDialogItemKind::ClassPopup);
    desc.width = width;
    return CreateItem(dialog, desc);
}

}  // namespace RVFC::RVUI
