#pragma once
// A static text aligned to the right: the caption to the left of an edit
// field. Its item is made through the host callback entry.
#include "rvfc/ui/RVControl.h"

namespace RVFC::RVUI {

class RVRightStaticTextCtrl : public RVControl {
public:
    using RVControl::RVControl;
    ~RVRightStaticTextCtrl() override = default;

    // False, with no host call, when the dialog is missing.
    virtual bool Create(RVDialog* dialog, const TXString& text, int16_t width);
};

}  // namespace RVFC::RVUI
