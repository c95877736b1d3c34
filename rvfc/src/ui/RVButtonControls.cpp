#include "rvfc/ui/RVButtonControls.h"

#include "rvfc/SDKLayer.h"

namespace RVFC::RVUI {

bool RVPushButtonCtrl::Create(RVDialog* dialog, const TXString& text) {
    RVDialogItemSpec spec = ItemSpec(RVDialogItemKind::PushButton);
    spec.text = text;
    return CreateItem(dialog, spec);
}

bool RVCheckButtonCtrl::Create(RVDialog* dialog, const TXString& text) {
    RVDialogItemSpec spec = ItemSpec(RVDialogItemKind::CheckButton);
    spec.text = text;
    return CreateItem(dialog, spec);
}

bool RVCheckButtonCtrl::GetState() const { return IsOn(); }

void RVCheckButtonCtrl::SetState(bool on) { SetOn(on); }

bool RVRadioButtonCtrl::Create(RVDialog* dialog, const TXString& text) {
    RVDialogItemSpec spec = ItemSpec(RVDialogItemKind::RadioButton);
    spec.text = text;
    return CreateItem(dialog, spec);
}

bool RVRadioButtonCtrl::GetState() const { return IsOn(); }

void RVRadioButtonCtrl::SetState(bool on) { SetOn(on); }

}  // namespace RVFC::RVUI
