#pragma once
// A kind's style parameters written as one list of names per style mode, in
// the order the modes are numbered (0, 1, 2 ...).
#include <cstdint>
#include <initializer_list>

#include "core/host/PluginStyles.h"

namespace Norvaskel {

inline StyleParameterList StyleParametersByMode(std::initializer_list<std::initializer_list<const char*>> modes) {
    StyleParameterList list;
    int16_t mode = 0;
    for (const auto& names : modes) {
        for (const char* name : names) list.push_back({name, mode});
        ++mode;
    }
    return list;
}

}  // namespace Norvaskel
