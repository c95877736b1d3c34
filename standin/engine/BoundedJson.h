#pragma once
// JSON text read with its nesting bounded before any of it is built. The
// stand-in's files need a handful of levels; a value nested thousands deep
// would otherwise be built, copied and destroyed one call per level, which
// the stack does not survive. Reading costs the same per member however
// many members an array or an object holds.
#include <nlohmann/json.hpp>
#include <string>

namespace StandIn {

// The nesting the host's JSON files may reach: objects and arrays inside
// each other, the outermost counting as one.
constexpr int kMaxJsonLevels = 64;

// The parsed text, or a discarded value with `error` saying why: not JSON,
// or nested deeper than kMaxJsonLevels levels.
nlohmann::ordered_json ParseBoundedJson(const std::string& text, std::string& error);

}  // namespace StandIn
