#pragma once
// What an object kind declares, once, in its own type (`Kinds::DuctComponent`
// in core/kinds/Components.h): its universal name `kName`; for a kind the
// module registers, the GUID `kID` and version `kVersion` of its extension;
// and for a kind the module places with a tool of its own, that tool's
// identity as the nested type `Tool` (its `kName`, `kID`, `kVersion`).
// Everything that names a kind (its extension, its tool, the sinks and
// tables that look for it) takes the type, so that a misspelt kind does not
// compile and a compile error or a debugger names the kind by its type.
#include <concepts>
#include <cstdint>

#include "RVGUID.h"

namespace Norvaskel {

// A kind or tool the host knows by its universal name.
template <class K>
concept NamedKind = requires {
    { K::kName } -> std::convertible_to<const char*>;
};

// A kind or tool the module registers: named, with its extension's GUID and
// version.
template <class K>
concept RegisteredKind = NamedKind<K> && requires {
    { K::kID } -> std::convertible_to<RVGUID>;
    { K::kVersion } -> std::convertible_to<int32_t>;
};

}  // namespace Norvaskel
