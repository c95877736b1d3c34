#pragma once
// A parameter of a parametric object type, named once beside the table that
// registers it: its universal name and the type its value is read and written
// as. Wrappers read and write parameters only through these, so a misspelt
// name or a value of the wrong type does not compile.
#include <cstdint>
#include <type_traits>

#include "TXString.h"

namespace RVFC {

template <typename T>
struct RVParam {
    static_assert(std::is_same_v<T, int32_t> || std::is_same_v<T, bool> || std::is_same_v<T, double> ||
                      std::is_same_v<T, TXString>,
                  "a parameter holds an integer, a boolean, a real or a text");
    using Value = T;
    // Fixed once made: a copy cannot be renamed.
    const char* const name;
};

// Says at the call that a write may fail without harm (the object may lack
// the parameter, or the value is only a hint); every other write's result is
// checked.
inline void IgnoreWriteFailure(bool /*written*/) {}

}  // namespace RVFC
