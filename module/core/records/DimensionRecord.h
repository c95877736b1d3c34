#pragma once
// One size of a material in a discipline's catalogue.
#include "TXString.h"

namespace Norvaskel {

struct DimensionRecord {
    TXString Article;
    TXString Nominal;  // components store it in "Width", "Height", "EndWidth", "EndHeight"
    double Outer = 0;
    double Inner = 0;
    double Thickness = 0;
    double MaxLength = 0;  // largest length in which the part is made
    // The catalogue file lists the width flag first; the record the height flag.
    bool UseAsHeight = true;
    bool UseAsWidth = true;  // also as a diameter
    bool UseInLists = true;
    bool UseForSizing = true;
};

}  // namespace Norvaskel
