#include "rvfc/ui/RVButtonControls.h"

#include "rvfc/SDKLayer.h"

namespace RVFC::RVUI {

namespace {
RVDialogItemSpec Button(int32_t item, RVDialogItemKind kind, const TXString& text) {
    RVDialogItemSpec spec;
    spec.item = item;
    spec.kind = kind;
    spec.text = text;
    return spec;
}
}  // namespace

bool RVPushButtonCtrl::Create(RVDialog* dialog, const TXString& text) {
    return CreateItem(dialog, Button(GetControlID(), RVDialogItemKind::PushButton, text));
}

bool RVCheckButtonCtrl::Create(RVDialog* dialog, const TXString& text) {
    return CreateItem(dialog, Button(GetControlID(), RVDialogItemKind::CheckButton, text));
}

bool RVCheckButtonCtrl::GetState() const { return gSDK && gSDK->GetItemState(GetDialogID(), GetControlID()) == 1; }

void RVCheckButtonCtrl::SetState(bool on) {
    if (gSDK) gSDK->SetItemState(GetDialogID(), GetControlID(), on ? 1 : 0);
}

bool RVRadioButtonCtrl::Create(RVDialog* dialog, const TXString& text) {
    return CreateItem(dialog, Button(GetControlID(), RVDialogItemKind::RadioButton, text));
}

bool RVRadioButtonCtrl::GetState() const { return gSDK && gSDK->GetItemState(GetDialogID(), GetControlID()) == 1; }

void RVRadioButtonCtrl::SetState(bool on) {
    if (gSDK) gSDK->SetItemState(GetDialogID(), GetControlID(), on ? 1 : 0);
}

}  // namespace RVFC::RVUI
