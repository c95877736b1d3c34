#pragma once
// A universal name (of an object type, a tool, a menu command) as a template
// argument, so a registration states its name where it states its type.
#include <algorithm>
#include <cstddef>

namespace Norvaskel {

template <std::size_t N>
struct UniversalName {
    // NOLINTNEXTLINE(google-explicit-constructor): a string literal is the argument as written
    constexpr UniversalName(const char (&name)[N]) { std::copy_n(name, N, text); }
    char text[N];
};

}  // namespace Norvaskel
