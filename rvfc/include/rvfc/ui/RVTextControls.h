#pragma once
// Static texts and edit fields.
#include "rvfc/ui/RVControl.h"

namespace RVFC::RVUI {

class RVStaticTextCtrl : public RVControl {
public:
    using RVControl::RVControl;
    // Width in characters.
    virtual bool Create(RVDialog* dialog, const TXString& text, int16_t width);
};

class RVEditTextCtrl : public RVControl {
public:
    using RVControl::RVControl;
    // Width in characters, height in lines.
    virtual bool Create(RVDialog* dialog, const TXString& text, int16_t width, int16_t height);
};

// A one-line search field; its text is read and written like an edit text's.
class RVSearchBoxCtrl : public RVControl {
public:
    using RVControl::RVControl;
    // Width in characters.
    virtual bool Create(RVDialog* dialog, const TXString& text, int16_t width);
};

// Edit kinds: 1 plain number, 2 angle, 3 length (shown in document units,
// handed over in millimetres), 4 x coordinate, 5 y coordinate.
class RVEditRealCtrl : public RVControl {
public:
    using RVControl::RVControl;
    virtual bool Create(RVDialog* dialog, double value, int16_t width, int32_t editKind);
    double GetValue(int32_t editKind) const;
    void SetValue(double value, int32_t editKind);
};

class RVEditIntegerCtrl : public RVControl {
public:
    using RVControl::RVControl;
    virtual bool Create(RVDialog* dialog, int64_t value, int16_t width);
    int64_t GetValue() const;
    void SetValue(int64_t value);
};

}  // namespace RVFC::RVUI
