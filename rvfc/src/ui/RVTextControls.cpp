/*
 * Creates static text, edit text, search box, real and integer edit fields as dialog items, each
 * by filling an item description of its own kind. The real and integer fields also read and write
 * their values through the host. The real field passes a caller-given edit kind with every read
 * and write.
 */
#include "rvfc/ui/RVTextControls.h"

#include "rvfc/SDKLayer.h"

namespace RVFC::RVUI {

bool RVStaticTextCtrl::Create(RVDialog* dialog, const TXString& text, int16_t width) {
    RVDialogItemDesc desc = ItemDesc(RVDialogItemKind::StaticText);
    desc.text = text;
    desc.width = width;
    return CreateItem(dialog, desc);
}

bool RVEditTextCtrl::Create(RVDialog* dialog, const TXString& text, int16_t width, int16_t height) {
    RVDialogItemDesc desc = ItemDesc(RVDialogItemKind::EditText);
    desc.text = text;
    desc.width = width;
    desc.height = height;
    return CreateItem(dialog, desc);
}

bool RVSearchBoxCtrl::Create(RVDialog* dialog, const TXString& text, int16_t width) {
    RVDialogItemDesc desc = ItemDesc(RVDialogItemKind::SearchBox);
    desc.text = text;
    desc.width = width;
    // The search box height is fixed at 1, since the caller gives no height.
    desc.height = 1;
    return CreateItem(dialog, desc);
}

bool RVEditRealCtrl::Create(RVDialog* dialog, double value, int16_t width, int32_t editKind) {
    RVDialogItemDesc desc = ItemDesc(RVDialogItemKind::EditReal);
    desc.real = value;
    desc.width = width;
    // The edit kind given at creation is stored with the item, while reads and writes take their
    // own editKind argument.
    desc.editKind = editKind;
    return CreateItem(dialog, desc);
}

double RVEditRealCtrl::GetValue(int32_t editKind) const {
    return gSDK->GetItemReal(GetDialogID(), GetControlID(), editKind);
}

void RVEditRealCtrl::SetValue(double value, int32_t editKind) {
    gSDK->SetItemReal(GetDialogID(), GetControlID(), value, editKind);
}

// The starting value goes in the integer slot, the same slot the slider uses for its value.
bool RVEditIntegerCtrl::Create(RVDialog* dialog, int64_t value, int16_t width) {
    RVDialogItemDesc desc = ItemDesc(RVDialogItemKind::EditInteger);
    desc.integer = value;
    desc.width = width;
    return CreateItem(dialog, desc);
}

int64_t RVEditIntegerCtrl::GetValue() const { return gSDK->GetItemInteger(GetDialogID(), GetControlID()); }

void RVEditIntegerCtrl::SetValue(int64_t value) { gSDK->SetItemInteger(GetDialogID(), GetControlID(), value); }

}  // namespace RVFC::RVUI
