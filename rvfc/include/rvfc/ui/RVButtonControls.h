#pragma once
// Push, check and radio buttons.
#include "rvfc/ui/RVControl.h"

namespace RVFC::RVUI {

class RVPushButtonCtrl : public RVControl {
public:
    using RVControl::RVControl;
    virtual bool Create(RVDialog* dialog, const TXString& text);
};

class RVCheckButtonCtrl : public RVControl {
public:
    using RVControl::RVControl;
    virtual bool Create(RVDialog* dialog, const TXString& text);
    bool GetState() const;
    void SetState(bool on);
};

// Clicked by the user, a radio button turns off the others of its group
// (the group box or pane it is placed in); set by the module, it changes
// only itself.
class RVRadioButtonCtrl : public RVControl {
public:
    using RVControl::RVControl;
    virtual bool Create(RVDialog* dialog, const TXString& text);
    bool GetState() const;
    void SetState(bool on);
};

// A push button that shows an image of the host's or the module's
// resources, named by its path.
class RVImageButtonCtrl : public RVControl {
public:
    using RVControl::RVControl;
    virtual bool Create(RVDialog* dialog, const TXString& imagePath);
};

}  // namespace RVFC::RVUI
