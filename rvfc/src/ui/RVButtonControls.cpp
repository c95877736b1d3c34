/*
 * Creation and state for push, check, radio and image buttons. Each Create builds an item
 * description of its own kind, puts the text in it and hands it to CreateItem. Check and radio
 * states map onto IsOn and SetOn.
 */
#include "rvfc/ui/RVButtonControls.h"

#include "rvfc/SDKLayer.h"

namespace RVFC::RVUI {

bool RVPushButtonCtrl::Create(RVDialog* dialog, const TXString& text) {
    RVDialogItemDesc desc = ItemDesc(RVDialogItemKind::PushButton);
    desc.text = text;
    return CreateItem(dialog, desc);
}

bool RVCheckButtonCtrl::Create(RVDialog* dialog, const TXString& text) {
    RVDialogItemDesc desc = ItemDesc(RVDialogItemKind::CheckButton);
    desc.text = text;
    return CreateItem(dialog, desc);
}

bool RVCheckButtonCtrl::GetState() const { return IsOn(); }

void RVCheckButtonCtrl::SetState(bool on) { SetOn(on); }

bool RVRadioButtonCtrl::Create(RVDialog* dialog, const TXString& text) {
    RVDialogItemDesc desc = ItemDesc(RVDialogItemKind::RadioButton);
    desc.text = text;
    return CreateItem(dialog, desc);
}

bool RVRadioButtonCtrl::GetState() const { return IsOn(); }

void RVRadioButtonCtrl::SetState(bool on) { SetOn(on); }

}  // namespace RVFC::RVUI

namespace RVFC::RVUI {

bool RVImageButtonCtrl::Create(RVDialog* dialog, const TXString& imagePath) {
    RVDialogItemDesc desc = ItemDesc(RVDialogItemKind::ImageButton);
    // An image button carries its image path in the description's text field.
    desc.text = imagePath;
    return CreateItem(dialog, desc);
}

}  // namespace RVFC::RVUI
