#include "rvfc/ui/RVPullDownMenuCtrl.h"

#include "rvfc/SDKLayer.h"

namespace RVFC::RVUI {

bool RVPullDownMenuCtrl::Create(RVDialog* dialog, int16_t width) {
    RVDialogItemDesc desc = ItemDesc(RVDialogItemKind::PullDownMenu);
    desc.width = width;
    return CreateItem(dialog, desc);
}

bool RVPullDownMenuCtrl::AddItem(const TXString& text, int32_t position, int64_t userValue) {
    return gSDK && gSDK->AddMenuItem(GetDialogID(), GetControlID(), text, position, userValue);
}

void RVPullDownMenuCtrl::DeleteAllItems() {
    if (gSDK) gSDK->DeleteAllMenuItems(GetDialogID(), GetControlID());
}

bool RVPullDownMenuCtrl::SelectItem(const TXString& text) {
    return gSDK && gSDK->SelectMenuItemByText(GetDialogID(), GetControlID(), text);
}

bool RVPullDownMenuCtrl::SelectIndex(int32_t index) {
    return gSDK && gSDK->SelectMenuItem(GetDialogID(), GetControlID(), index);
}

int32_t RVPullDownMenuCtrl::GetSelectedIndex() const {
    return gSDK ? gSDK->GetSelectedMenuItem(GetDialogID(), GetControlID()) : -1;
}

TXString RVPullDownMenuCtrl::GetSelectedText() const { return GetItemText(GetSelectedIndex()); }

int32_t RVPullDownMenuCtrl::GetItemCount() const {
    return gSDK ? gSDK->GetMenuItemCount(GetDialogID(), GetControlID()) : 0;
}

TXString RVPullDownMenuCtrl::GetItemText(int32_t index) const {
    return gSDK ? gSDK->GetMenuItemText(GetDialogID(), GetControlID(), index) : TXString();
}

int64_t RVPullDownMenuCtrl::GetItemUserValue(int32_t index) const {
    return gSDK ? gSDK->GetMenuItemUserValue(GetDialogID(), GetControlID(), index) : 0;
}

}  // namespace RVFC::RVUI
