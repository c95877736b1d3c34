/*
 * Creates a thumbnail pop-up of a given kind and manages its entries through the host. Entries are
 * cleared, added and selected by internal index, and the selection and entry count are read back.
 */
#include "rvfc/ui/RVThumbnailPopupCtrl.h"

#include "rvfc/SDKLayer.h"

namespace RVFC::RVUI {

bool RVThumbnailPopupCtrl::Create(RVDialog* dialog, int32_t kind) {
    RVDialogItemDesc desc = ItemDesc(RVDialogItemKind::ThumbnailPopup);
    // The kind travels in the item's integer slot.
    desc.integer = kind;
    return CreateItem(dialog, desc);
}

void RVThumbnailPopupCtrl::Clear() { gSDK->ClearThumbnails(GetDialogID(), GetControlID()); }

// Entries are identified by the host's internal index, the same value SelectItem takes.
bool RVThumbnailPopupCtrl::AddItem(int32_t internalIndex) {
    return gSDK->AddThumbnail(GetDialogID(), GetControlID(), internalIndex);
}

bool RVThumbnailPopupCtrl::SelectItem(int32_t internalIndex) {
    return gSDK->SelectThumbnail(GetDialogID(), GetControlID(), internalIndex);
}

int32_t RVThumbnailPopupCtrl::GetSelectedItem() const {
    return gSDK->GetSelectedThumbnail(GetDialogID(), GetControlID());
}

int32_t RVThumbnailPopupCtrl::GetItemCount() const { return gSDK->GetThumbnailCount(GetDialogID(), GetControlID()); }

}  // namespace RVFC::RVUI
