#pragma once
// One family type of a discipline.
#include <cstdint>

#include "TXString.h"

namespace Norvaskel {

struct FamilyTypeRecord {
    int32_t Id = -1;        // within its discipline
    TXString Abbreviation;  // base of generated system names
    int32_t Family = -1;
    TXString Name;
    int32_t ClassIndex = -1;     // class objects of this type are drawn in; -1: their own
    TXString CalculationMethod;  // sizing method name, matched without regard to case; empty: none

    // A record with an id but no name (a cleared family type) is not valid.
    bool IsValid() const { return !Name.IsEmpty() && Family != -1; }

    // The same family type, whatever the names say.
    friend bool operator==(const FamilyTypeRecord& a, const FamilyTypeRecord& b) {
        return a.Id == b.Id && a.Family == b.Family;
    }
    // Orders by family only; lists are then ordered by name within a family.
    friend bool operator<(const FamilyTypeRecord& a, const FamilyTypeRecord& b) { return a.Family < b.Family; }
};

}  // namespace Norvaskel
