#pragma once
// Numbers as text in the document's number format.
#include <cstdint>

#include "TXString.h"

// Number formats of NumberToText and TextToNumber.
namespace RVNumberFormat {
constexpr int16_t kPlain = 0;  // a number without units
}  // namespace RVNumberFormat

class SDKNumbers {
public:
    // Format 0 is the plain number: the shortest fixed-point text that reads
    // back as the same value, with the document's decimal separator. The two
    // options are reserved (0). False for a format the host does not know;
    // `out` is then emptied.
    virtual bool NumberToText(int16_t format, uint8_t option1, uint8_t option2, double value, TXString& out) = 0;
    // Reads the whole text (blanks round it allowed) as a number written in
    // the document's format. False, with `out` 0, when it is not one.
    virtual bool TextToNumber(int16_t format, const TXString& text, double& out) = 0;

protected:
    ~SDKNumbers() = default;
};
