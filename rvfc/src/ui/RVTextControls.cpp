#include "rvfc/ui/RVTextControls.h"

#include "rvfc/SDKLayer.h"

namespace RVFC::RVUI {

bool RVStaticTextCtrl::Create(RVDialog* dialog, const TXString& text, int16_t width) {
    RVDialogItemSpec spec = ItemSpec(RVDialogItemKind::StaticText);
    spec.text = text;
    spec.width = width;
    return CreateItem(dialog, spec);
}

bool RVEditTextCtrl::Create(RVDialog* dialog, const TXString& text, int16_t width, int16_t height) {
    RVDialogItemSpec spec = ItemSpec(RVDialogItemKind::EditText);
    spec.text = text;
    spec.width = width;
    spec.height = height;
    return CreateItem(dialog, spec);
}

bool RVEditRealCtrl::Create(RVDialog* dialog, double value, int16_t width, int32_t editKind) {
    RVDialogItemSpec spec = ItemSpec(RVDialogItemKind::EditReal);
    spec.real = value;
    spec.width = width;
    spec.editKind = editKind;
    return CreateItem(dialog, spec);
}

double RVEditRealCtrl::GetValue(int32_t editKind) const {
    return gSDK ? gSDK->GetItemReal(GetDialogID(), GetControlID(), editKind) : 0.0;
}

void RVEditRealCtrl::SetValue(double value, int32_t editKind) {
    if (gSDK) gSDK->SetItemReal(GetDialogID(), GetControlID(), value, editKind);
}

bool RVEditIntegerCtrl::Create(RVDialog* dialog, int64_t value, int16_t width) {
    RVDialogItemSpec spec = ItemSpec(RVDialogItemKind::EditInteger);
    spec.integer = value;
    spec.width = width;
    return CreateItem(dialog, spec);
}

int64_t RVEditIntegerCtrl::GetValue() const { return gSDK ? gSDK->GetItemInteger(GetDialogID(), GetControlID()) : 0; }

void RVEditIntegerCtrl::SetValue(int64_t value) {
    if (gSDK) gSDK->SetItemInteger(GetDialogID(), GetControlID(), value);
}

}  // namespace RVFC::RVUI
