#pragma once
// The host's progress display for long operations. Every query makes a new
// object, which the host deletes when its last reference is released; an
// open display closes with its object.
#include <cstdint>

#include "RVCOM.h"
#include "TXString.h"

class ProgressInterface : public IRVUnknown {
public:
    static constexpr RVGUID kID = RVGUID::Parse("{46A01702-34B4-41B5-B434-AC92D807731E}");

    // Shows the display with its text and number of steps; 0 on success.
    virtual int32_t Open(const TXString& text, int16_t steps) = 0;
    virtual int32_t SetPosition(int16_t position) = 0;
    virtual int32_t Close() = 0;
};
