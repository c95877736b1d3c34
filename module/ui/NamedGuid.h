#pragma once
// A name with an identifier, as lists of registered types keep them.
#include "RVGUID.h"
#include "TXString.h"

namespace Norvaskel {

struct NamedGuid {
    TXString name;
    RVGUID guid;

    // A name and an identifier that is not all zero.
    bool IsValid() const { return !name.IsEmpty() && !(guid == RVGUID{}); }
};

}  // namespace Norvaskel
