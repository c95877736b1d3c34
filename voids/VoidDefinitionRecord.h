#pragma once
// One void definition: which objects of the drawing act as hosts or colliders
// of voids. The object collector selects objects by these fields; the void
// workflow adds the fields it keeps beside them.
#include <cstdint>

#include "TXString.h"

namespace Norvaskel {

struct VoidDefinitionRecord {
    int16_t objectType = -1;  // host type code a matching object has
    TXString objectName;      // universal name of a parametric object; "Wall" for walls
    TXString fieldName;       // parameter or record field to test; with `value`, no test when either is empty
    TXString value;           // what the tested field must hold
    TXString recordName;      // record format holding the field; empty: the object's parameter record
};

}  // namespace Norvaskel
