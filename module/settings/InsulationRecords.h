#pragma once
// Insulation and lining types of a discipline, and the thickness ranges of a
// type.
#include <cstdint>

#include "TXString.h"

namespace Norvaskel {

struct InsulationRecord {
    int32_t ID = -1;  // within its discipline and kind; -1 = none or not stored
    TXString Name;
    int32_t ClassId = -1;  // host class the type's bodies are put in; -1 = none

    bool IsValid() const { return ID != -1 && !Name.IsEmpty(); }

    friend bool operator==(const InsulationRecord&, const InsulationRecord&) = default;
};

struct LiningRecord : InsulationRecord {
    double Roughness = 0.0;  // of the lined inner surface

    friend bool operator==(const LiningRecord&, const LiningRecord&) = default;
};

// From `StartingFrom` up to the next range's start, a type has `Thickness`.
struct InsulationRange {
    double StartingFrom = 0.0;
    double Thickness = 0.0;
    int32_t TypeID = -1;  // the owning insulation or lining type

    friend bool operator==(const InsulationRange&, const InsulationRange&) = default;
};

}  // namespace Norvaskel
