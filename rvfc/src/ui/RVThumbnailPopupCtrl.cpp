#include "rvfc/ui/RVThumbnailPopupCtrl.h"

#include "rvfc/SDKLayer.h"

namespace RVFC::RVUI {

bool RVThumbnailPopupCtrl::Create(RVDialog* dialog, int32_t kind) {
    RVDialogItemDesc desc = ItemDesc(RVDialogItemKind::ThumbnailPopup);
    desc.integer = kind;
    return CreateItem(dialog, desc);
}

void RVThumbnailPopupCtrl::Clear() {
    if (gSDK) gSDK->ClearThumbnails(GetDialogID(), GetControlID());
}

bool RVThumbnailPopupCtrl::AddItem(int32_t internalIndex) {
    return gSDK && gSDK->AddThumbnail(GetDialogID(), GetControlID(), internalIndex);
}

bool RVThumbnailPopupCtrl::SelectItem(int32_t internalIndex) {
    return gSDK && gSDK->SelectThumbnail(GetDialogID(), GetControlID(), internalIndex);
}

int32_t RVThumbnailPopupCtrl::GetSelectedItem() const {
    return gSDK ? gSDK->GetSelectedThumbnail(GetDialogID(), GetControlID()) : 0;
}

int32_t RVThumbnailPopupCtrl::GetItemCount() const {
    return gSDK ? gSDK->GetThumbnailCount(GetDialogID(), GetControlID()) : 0;
}

}  // namespace RVFC::RVUI
