/*
 * Makes pull-down menus through the host callback entry and fills them with unit or precision
 * names taken from the Norvaskel name lookups.
 */
#include "ui/controls/RVCustomPullDownMenuCtrl.h"

#include "core/host/Units.h"
#include "rvfc/SDKLayer.h"
#include "rvfc/ui/RVDialog.h"

namespace RVFC::RVUI {

namespace {

// Appends count items and selects the one at `selected`; FillTimeUnits(1) adds three names and
// chooses the second.
void Fill(RVPullDownMenuCtrl& menu, int32_t count, TXString (*name)(int32_t), int32_t selected) {
    for (int32_t index = 0; index < count; ++index) {
        const TXString text = name(index);
        menu.AddItem(text, -1, 0);
        if (index == selected) menu.SelectItem(text);
    }
}

}  // namespace

bool RVCustomPullDownMenuCtrl::Create(RVDialog* dialog, int16_t width, bool) {
    HostCallback* callback = GetHostCallback();
    // A missing dialog, a host dialog id of 0 or no callback fails before any host call, and the
    // control is linked only after the host has made its item.
    if (!dialog || !dialog->GetHostDialogID() || !callback) return false;
    if (!callback->CreatePullDownMenu(dialog->GetHostDialogID(), GetControlID(), width)) return false;
    LinkToDialog(dialog);
    return true;
}

void RVCustomPullDownMenuCtrl::FillDecimalPrecisions(int32_t selected) {
    Fill(*this, 11, &Norvaskel::GetDecimalRoundingName, selected);
}
void RVCustomPullDownMenuCtrl::FillLengthUnits(int32_t selected) {
    Fill(*this, 10, &Norvaskel::GetLengthUnitName, selected);
}
void RVCustomPullDownMenuCtrl::FillVolumeUnits(int32_t selected) {
    Fill(*this, 8, &Norvaskel::GetVolumeUnitName, selected);
}
void RVCustomPullDownMenuCtrl::FillTimeUnits(int32_t selected) {
    Fill(*this, 3, &Norvaskel::GetTimeUnitName, selected);
}
void RVCustomPullDownMenuCtrl::FillPressureUnits(int32_t selected) {
    Fill(*this, 4, &Norvaskel::GetPressureUnitMark, selected);
}
// A free function, so it fills any pull-down, not only this class.
void FillTemperatureUnits(RVPullDownMenuCtrl& menu, int32_t selected) {
    Fill(menu, 2, &Norvaskel::GetTemperatureUnitMark, selected);
}

}  // namespace RVFC::RVUI
