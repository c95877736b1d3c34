#pragma once
// Objects and values as JSON, for the document file and the document dump.
// Every field of ObjectData appears; reading refuses anything malformed by
// throwing nlohmann::json exceptions.
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "ObjectData.h"

namespace StandIn {

nlohmann::ordered_json ValueToJson(const Value& value);
Value ValueFromJson(const nlohmann::ordered_json& json);

// An integer of the file that T holds exactly; anything else (a fraction, a
// number out of T's range, text) is malformed.
template <class T>
T IntegerFromJson(const nlohmann::ordered_json& json) {
    if (json.is_number_unsigned()) {
        if (const auto value = json.get<uint64_t>(); std::in_range<T>(value)) return static_cast<T>(value);
    } else if (json.is_number_integer()) {
        if (const auto value = json.get<int64_t>(); std::in_range<T>(value)) return static_cast<T>(value);
    }
    throw std::invalid_argument("malformed or out of range number " + json.dump());
}

template <class T>
std::vector<T> IntegersFromJson(const nlohmann::ordered_json& json) {
    if (!json.is_array()) throw std::invalid_argument("malformed list " + json.dump());
    std::vector<T> out;
    out.reserve(json.size());
    for (const auto& each : json) out.push_back(IntegerFromJson<T>(each));
    return out;
}

nlohmann::ordered_json ObjectToJson(ObjectId id, const ObjectData& data);
// The object's slot and state; the format's name index is rebuilt.
ObjectId ObjectFromJson(const nlohmann::ordered_json& json, ObjectData& data);

}  // namespace StandIn
