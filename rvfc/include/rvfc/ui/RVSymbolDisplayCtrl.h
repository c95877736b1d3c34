#pragma once
// A preview of one symbol definition of the document, chosen by name.
#include "rvfc/ui/RVControl.h"

namespace RVFC::RVUI {

class RVSymbolDisplayCtrl : public RVControl {
public:
    using RVControl::RVControl;
    // Width and height in pixels, with a blank margin inside.
    virtual bool Create(RVDialog* dialog, int16_t width, int16_t height, int16_t margin);
    // An empty name shows nothing.
    void SetSymbol(const TXString& name) { SetText(name); }
    TXString GetSymbol() const { return GetText(); }
    // True while the named definition exists, so that something is shown.
    bool IsShowingSymbol() const { return IsOn(); }
};

}  // namespace RVFC::RVUI
