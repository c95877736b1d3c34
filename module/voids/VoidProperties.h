#pragma once
// The plain data block of one void object, read by its wrapper and copied
// into the void lists.
#include <cstdint>
#include <vector>

#include "TXString.h"
#include "sdk/SDKTypes.h"

namespace Norvaskel {

// An identity that a void has had in some document.
struct VoidIdentification {
    TXString documentIdentifier;
    int32_t id = 0;
};

struct VoidProperties {
    TXString className;
    RVHandle handle = nullptr;
    int32_t id = -1;  // void number; -1 none
    TXString strId;   // the number as text; "-1" none
    TXString documentIdentifier;
    int32_t shape = -1;  // 0 round, 1 rectangular, 2 oval
    // Millimetres: the crossing object (net) and the opening (gross).
    double netWidth = 0;
    double netHeight = 0;
    double length = 0;
    double grossWidth = 0;
    double grossHeight = 0;
    int32_t status = 0;
    int32_t previousStatus = 0;
    // Internal indexes; -1 none.
    int32_t hostIndex = -1;
    int32_t sourceIndex = -1;
    int32_t clipperIndex = -1;
    bool customSettings = false;
    bool customDimensions = false;
    int32_t discipline = 0;
    RVHandle layer = nullptr;
    std::vector<VoidIdentification> identifications;
    bool referenced = false;
};

}  // namespace Norvaskel
