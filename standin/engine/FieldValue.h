#pragma once
// Typed values the document stores: record field defaults and values, object
// properties. Conversions between kinds follow the rules SDKRecords.h states.
#include <cstdint>
#include <variant>

#include "TXString.h"

namespace StandIn {

using Value = std::variant<std::monostate, bool, int32_t, double, TXString>;

// How a record field of a host field type keeps its value.
enum class FieldStorage { Integer, Boolean, Real, Text };
FieldStorage StorageOf(int16_t fieldType);

int32_t ValueAsInt(const Value& value);
bool ValueAsBool(const Value& value);
double ValueAsReal(const Value& value);
TXString ValueAsText(const Value& value);

// The value as a field of that type keeps it: converted to the field's
// storage, narrowed for the byte (27) and 16-bit (28) types.
Value ValueForField(int16_t fieldType, const Value& value);

// Text of a real that reads back as the same number.
TXString RealToText(double value);

}  // namespace StandIn
