#pragma once
// Objects and values as JSON, for the document file and the document dump.
// Every field of ObjectData appears; reading refuses anything malformed by
// throwing nlohmann::json exceptions.
#include <nlohmann/json.hpp>

#include "ObjectData.h"

namespace StandIn {

nlohmann::ordered_json ValueToJson(const Value& value);
Value ValueFromJson(const nlohmann::ordered_json& json);

nlohmann::ordered_json ObjectToJson(ObjectId id, const ObjectData& data);
// The object's slot and state; the format's name index is rebuilt.
ObjectId ObjectFromJson(const nlohmann::ordered_json& json, ObjectData& data);

}  // namespace StandIn
