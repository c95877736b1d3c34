#pragma once
// JSON text read with its nesting bounded before any of it is built. The
// stand-in's files need a handful of levels; a value nested thousands deep
// would otherwise be built, copied and destroyed one call per level, which
// the stack does not survive. Reading costs the same per member however
// many members an array or an object holds.
#include <functional>
#include <istream>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace StandIn {

// The nesting the host's JSON files may reach: objects and arrays inside
// each other, the outermost counting as one.
constexpr int kMaxJsonLevels = 64;

// The parsed text, or a discarded value with `error` saying why: not JSON,
// or nested deeper than kMaxJsonLevels levels.
nlohmann::ordered_json ParseBoundedJson(const std::string& text, std::string& error);

// Takes one element of a streamed array; false, with `error` saying why,
// stops the reading.
using JsonElementTaker = std::function<bool(nlohmann::ordered_json&& element, std::string& error)>;

// Reads `in` into `tree` as above, except that each element of the array
// that the outermost object holds under `member` goes to `take` as soon as it
// is read, and only an empty array is left in its place: a file of many
// objects is never held whole, as text or as a tree. While taking an element,
// `tree` holds the members read before the array. False, with `error` set,
// when the text is not JSON, too deep, gives `member` twice, or `take`
// refused an element.
bool ParseBoundedJson(std::istream& in, nlohmann::ordered_json& tree, std::string& error, std::string_view member,
                      const JsonElementTaker& take);

}  // namespace StandIn
