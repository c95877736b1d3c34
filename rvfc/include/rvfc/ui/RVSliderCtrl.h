#pragma once
// A slider: an integer the user sets by dragging, from 0 to 100. Bound to a
// member with AddIntegerBinding like an integer field.
#include "rvfc/ui/RVControl.h"

namespace RVFC::RVUI {

class RVSliderCtrl : public RVControl {
public:
    using RVControl::RVControl;
    virtual bool Create(RVDialog* dialog, int32_t value);
    int32_t GetValue() const;
    void SetValue(int32_t value);
    // The host's slider option (HostSDK::SetSliderOption).
    void SetSliderOption(bool on);
};

}  // namespace RVFC::RVUI
