/*
 * Converts the document's typed values between integer, boolean, real and text, and fits a value
 * to a record field's type. StorageOf maps each host field type to one of four storage kinds.
 * ValueForField picks the kind and then calls the matching ValueAs converter. Each converter
 * accepts every alternative of Value, and an empty value gives zero, false or empty text.
 */
#include "FieldValue.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "sdk/SDKRecords.h"

namespace StandIn {

// Any field type not listed here, including unknown numbers, is kept as text.
FieldStorage StorageOf(int16_t fieldType) {
    switch (fieldType) {
        case RVFieldType::kInteger:
        case RVFieldType::kClassIndex:
        case RVFieldType::kBuildingMaterial:
        case RVFieldType::kFill:
        case RVFieldType::kPenStyle:
        case RVFieldType::kPenWeight:
        case RVFieldType::kColour:
        case RVFieldType::kTexture:
        case RVFieldType::kSymbolDefinition:
            return FieldStorage::Integer;
        case RVFieldType::kBoolean:
            return FieldStorage::Boolean;
        case RVFieldType::kReal:
        case RVFieldType::k6:
        case RVFieldType::kLength:
        case RVFieldType::kXCoordinate:
        case RVFieldType::kYCoordinate:
        case RVFieldType::k12:
        case RVFieldType::kControlPoint:
        case RVFieldType::kAngle:
        case RVFieldType::kArea:
        case RVFieldType::kVolume:
            return FieldStorage::Real;
        default:
            return FieldStorage::Text;
    }
}

namespace {
// Rounds half away from zero and saturates, so 2.5 gives 3, -2.5 gives -3, 3e9 gives the int32
// maximum, and NaN gives 0.
int32_t ClampToInt(double value) {
    if (std::isnan(value)) return 0;
    const double rounded = std::round(value);
    if (rounded <= double(std::numeric_limits<int32_t>::min())) return std::numeric_limits<int32_t>::min();
    if (rounded >= double(std::numeric_limits<int32_t>::max())) return std::numeric_limits<int32_t>::max();
    return static_cast<int32_t>(rounded);
}
}  // namespace

int32_t ValueAsInt(const Value& value) {
    if (const auto* b = std::get_if<bool>(&value)) return *b ? 1 : 0;
    if (const auto* i = std::get_if<int32_t>(&value)) return *i;
    if (const auto* r = std::get_if<double>(&value)) return ClampToInt(*r);
    // The 64-bit parse is clamped to the int32 range rather than truncated, matching how reals
    // saturate in ClampToInt.
    if (const auto* t = std::get_if<TXString>(&value)) {
        const int64_t n = t->ToInteger();
        if (n < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
        if (n > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
        return static_cast<int32_t>(n);
    }
    return 0;
}

bool ValueAsBool(const Value& value) {
    if (const auto* b = std::get_if<bool>(&value)) return *b;
    if (const auto* i = std::get_if<int32_t>(&value)) return *i != 0;
    if (const auto* r = std::get_if<double>(&value)) return *r != 0.0;
    if (const auto* t = std::get_if<TXString>(&value)) {
        // Trims a copy so surrounding spaces do not defeat the comparison. The text is true when
        // it reads "True" in any case, or when ToReal gives a nonzero number.
        TXString text = *t;
        text.Trim();
        return text.EqualNoCase("True") || text.ToReal() != 0.0;
    }
    return false;
}

double ValueAsReal(const Value& value) {
    if (const auto* b = std::get_if<bool>(&value)) return *b ? 1.0 : 0.0;
    if (const auto* i = std::get_if<int32_t>(&value)) return *i;
    if (const auto* r = std::get_if<double>(&value)) return *r;
    if (const auto* t = std::get_if<TXString>(&value)) return t->ToReal();
    return 0.0;
}

TXString RealToText(double value) {
    char buffer[64];
    // With no format or precision, to_chars writes the shortest text that parses back to the same
    // double. The 64-byte buffer holds any such form.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return TXString(std::string_view(buffer, result.ptr - buffer));
}

TXString ValueAsText(const Value& value) {
    if (const auto* b = std::get_if<bool>(&value)) return *b ? "True" : "False";
    if (const auto* i = std::get_if<int32_t>(&value)) return TXString::FromInteger(*i);
    if (const auto* r = std::get_if<double>(&value)) return RealToText(*r);
    if (const auto* t = std::get_if<TXString>(&value)) return *t;
    // An empty value gives empty text.
    return {};
}

Value ValueForField(int16_t fieldType, const Value& value) {
    switch (StorageOf(fieldType)) {
        case FieldStorage::Integer: {
            const int32_t n = ValueAsInt(value);
            // Pen weights keep only the low byte, so 300 becomes 44, and colours wrap to 16 bits,
            // so 40000 becomes -25536. Other integer types keep the clamped int32.
            if (fieldType == RVFieldType::kPenWeight) return int32_t(uint8_t(n));
            if (fieldType == RVFieldType::kColour) return int32_t(int16_t(n));
            return n;
        }
        case FieldStorage::Boolean:
            return ValueAsBool(value);
        case FieldStorage::Real:
            return ValueAsReal(value);
        case FieldStorage::Text:
            return ValueAsText(value);
    }
    // Reached only if the storage kind is outside the four enumerators.
    return {};
}

}  // namespace StandIn
