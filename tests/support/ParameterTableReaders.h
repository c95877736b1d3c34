#pragma once
// Reads an object type's parameter and choice tables as names and keys.
#include <cstdint>
#include <string>
#include <vector>

#include "ParametricTables.h"

inline std::vector<std::string> Names(const RVParametricTables& tables) {
    std::vector<std::string> names;
    for (int32_t i = 0; i < CountParameters(tables.parameters); ++i) names.emplace_back(tables.parameters[i].name);
    return names;
}

// Place counted from 1; 0 when the type has no such parameter.
inline int Place(const RVParametricTables& tables, const std::string& name) {
    const std::vector<std::string> names = Names(tables);
    for (size_t i = 0; i < names.size(); ++i)
        if (names[i] == name) return int(i) + 1;
    return 0;
}

// The keys of one choice set, in order.
inline std::vector<std::string> Keys(const RVParametricTables& tables, int16_t set) {
    std::vector<std::string> keys;
    for (int32_t i = 0; i < CountChoices(tables.choices); ++i)
        if (tables.choices[i].set == set) keys.emplace_back(tables.choices[i].key);
    return keys;
}
