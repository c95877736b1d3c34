#pragma once
// The last choice made in the sizing command's method dialog.
#include "TXString.h"

namespace Norvaskel {

struct SizingChoice {
    bool LockWidth = false;   // keep the width at WidthName
    bool LockHeight = false;  // keep the height at HeightName
    TXString WidthName;       // nominal names
    TXString HeightName;
    double MaxVelocity = 0;       // mm/s
    double MaxPressureDrop = 0;   // Pa/mm
    bool CombineWithAnd = true;   // every chosen criterion must accept; false: one is enough
    bool UseConstraints = false;  // apply the names and locks to the components

    friend bool operator==(const SizingChoice&, const SizingChoice&) = default;
};

}  // namespace Norvaskel
