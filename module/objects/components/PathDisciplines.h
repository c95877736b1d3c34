#pragma once
// The three disciplines of path objects as bits, so that one table can hold
// the rows of all three and each row name the ones it serves.
#include <cstdint>

#include "core/records/ComponentCodes.h"

namespace Norvaskel::PathDisciplines {

enum : uint8_t { P = 1, D = 2, C = 4, PD = P | D, DC = D | C, PDC = P | D | C };

// The bit of a discipline code; 0 for a code no path object has.
constexpr uint8_t BitOf(Discipline discipline) {
    switch (discipline) {
        case Discipline::kPiping:
            return P;
        case Discipline::kDucting:
            return D;
        case Discipline::kCableCarrier:
            return C;
        default:
            return 0;
    }
}

}  // namespace Norvaskel::PathDisciplines
