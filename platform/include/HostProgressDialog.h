#pragma once
// The host's progress dialog with a title, three texts (top, bottom and one
// on its meter) and a meter that advances through a number of steps. Every
// query makes a new object, which the host deletes when its last reference
// is released; an open dialog closes with its object.
#include <cstdint>

#include "RVCOM.h"
#include "TXString.h"

class HostProgressDialog : public IRVUnknown {
public:
    static constexpr RVGUID kID = RVGUID::Parse("{7E8C933D-CC09-4202-B14F-EFFB04FA4220}");

    virtual void Open(const TXString& title) = 0;
    virtual void Close() = 0;
    // The host's own setting; kept, with nothing derived from it.
    virtual void SetOption(int16_t value) = 0;
    virtual void SetSteps(int16_t steps) = 0;
    virtual void SetTopText(const TXString& text) = 0;
    virtual void SetBottomText(const TXString& text) = 0;
    virtual void SetMeterText(const TXString& text) = 0;
    virtual void Refresh() = 0;
    virtual void Advance(int16_t steps) = 0;
};
