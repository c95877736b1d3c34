#pragma once
// How the value of a host field type is kept: the one rule the worksheets and
// the select-similar providers read and write field values by.
#include <cstdint>
#include <optional>

namespace Norvaskel {

enum class FieldValueClass { kInteger, kBoolean, kReal, kText };

// The class of a field type code; none for a code outside the field kinds the
// module reads (a caller that must read something reads those as text).
std::optional<FieldValueClass> FieldValueClassOf(int32_t fieldType);

}  // namespace Norvaskel
