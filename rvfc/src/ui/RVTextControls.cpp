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

bool RVEditRealCtrl::Create(RVDialog* dialog, double value, int16_t width, int32_t editKind) {
    RVDialogItemDesc desc = ItemDesc(RVDialogItemKind::EditReal);
    desc.real = value;
    desc.width = width;
    desc.editKind = editKind;
    return CreateItem(dialog, desc);
}

double RVEditRealCtrl::GetValue(int32_t editKind) const {
    return gSDK ? gSDK->GetItemReal(GetDialogID(), GetControlID(), editKind) : 0.0;
}

void RVEditRealCtrl::SetValue(double value, int32_t editKind) {
    if (gSDK) gSDK->SetItemReal(GetDialogID(), GetControlID(), value, editKind);
}

bool RVEditIntegerCtrl::Create(RVDialog* dialog, int64_t value, int16_t width) {
    RVDialogItemDesc desc = ItemDesc(RVDialogItemKind::EditInteger);
    desc.integer = value;
    desc.width = width;
    return CreateItem(dialog, desc);
}

int64_t RVEditIntegerCtrl::GetValue() const { return gSDK ? gSDK->GetItemInteger(GetDialogID(), GetControlID()) : 0; }

void RVEditIntegerCtrl::SetValue(int64_t value) {
    if (gSDK) gSDK->SetItemInteger(GetDialogID(), GetControlID(), value);
}

}  // namespace RVFC::RVUI
