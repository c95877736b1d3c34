#pragma once
// A pull-down menu with the unit and precision choices of the settings
// dialogs. The chosen item's index is the stored setting: the unit index, or
// the number of decimals. Its item is made through the host callback entry.
#include "rvfc/ui/RVPullDownMenuCtrl.h"

namespace RVFC::RVUI {

class RVCustomPullDownMenuCtrl : public RVPullDownMenuCtrl {
public:
    using RVPullDownMenuCtrl::RVPullDownMenuCtrl;
    ~RVCustomPullDownMenuCtrl() override = default;

    // The flag is not used. False, with no host call, when the dialog is missing.
    using RVPullDownMenuCtrl::Create;
    virtual bool Create(RVDialog* dialog, int16_t width, bool unused);

    // Each fill appends its items, named as the units are, without clearing
    // the menu, and chooses the item at `selected` by its text; an index
    // outside the table chooses nothing.
    void FillDecimalPrecisions(int32_t selected);
    void FillLengthUnits(int32_t selected);
    void FillVolumeUnits(int32_t selected);
    void FillTimeUnits(int32_t selected);
    void FillPressureUnits(int32_t selected);
    // -1 when nothing is chosen.
    int32_t GetSelectedIndex() const { return RVPullDownMenuCtrl::GetSelectedIndex(); }
};

void FillTemperatureUnits(RVPullDownMenuCtrl& menu, int32_t selected);

}  // namespace RVFC::RVUI
