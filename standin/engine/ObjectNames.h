#pragma once
// What the host takes as an object's name, wherever a name is set: by the
// module, or read from a file.
#include <string_view>

namespace StandIn {

// Well-formed UTF-8 without NUL: a NUL would cut the name short wherever it
// is passed on as a C text, so that two names would read as one. The empty
// text names nothing and is valid.
bool IsValidObjectName(std::string_view name);

}  // namespace StandIn
