/*
 * Creates a slider item with an initial value, and reads or sets its value and option through the
 * host's integer item calls.
 */
#include "rvfc/ui/RVSliderCtrl.h"

#include "rvfc/SDKLayer.h"

namespace RVFC::RVUI {

bool RVSliderCtrl::Create(RVDialog* dialog, int32_t value) {
    RVDialogItemDesc desc = ItemDesc(RVDialogItemKind::Slider);
    desc.integer = value;
    return CreateItem(dialog, desc);
}

int32_t RVSliderCtrl::GetValue() const {
    // The host's integer value is narrowed to 32 bits.
    return static_cast<int32_t>(gSDK->GetItemInteger(GetDialogID(), GetControlID()));
}

void RVSliderCtrl::SetValue(int32_t value) { gSDK->SetItemInteger(GetDialogID(), GetControlID(), value); }

void RVSliderCtrl::SetSliderOption(bool on) { gSDK->SetSliderOption(GetDialogID(), GetControlID(), on); }

}  // namespace RVFC::RVUI
