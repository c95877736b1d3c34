#pragma once
// A universal name as a template argument, so that a tool or an object kind
// is written as one alias with its own name.
#include <algorithm>
#include <cstddef>

namespace Norvaskel {

template <std::size_t N>
struct ObjectName {
    constexpr ObjectName(const char (&name)[N]) { std::copy_n(name, N, text); }  // NOLINT(google-explicit-constructor)
    char text[N];
};

}  // namespace Norvaskel
