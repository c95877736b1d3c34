#pragma once
// Building record formats from field definitions: the module's own formats
// are made this way, with their fields in the alphabetical order of their
// names.
#include <map>
#include <variant>

#include "rvfc/RVRecordFormatObj.h"

namespace Norvaskel {

// One field to create: the host field type to make and its default.
struct RecordFieldDefinition {
    int32_t kind = 0;
    std::variant<std::monostate, bool, int32_t, double, TXString> value;
};

// Field names ordered without regard to case ("CoordinateX" before
// "CoordinateXY" before "CoordinateY" before "ID").
struct FieldNameLess {
    bool operator()(const TXString& a, const TXString& b) const { return a.LessNoCase(b); }
};
using RecordFieldDefinitions = std::map<TXString, RecordFieldDefinition, FieldNameLess>;

// Appends the field the definition describes; the new field's index, -1 for
// a kind that makes no field.
[[nodiscard]] int32_t AddFieldFromDefinition(RVFC::RVObjects::RVRecordFormatObj format, const TXString& name,
                                             const RecordFieldDefinition& definition);

// True when `format` then holds the record format of that name: the existing
// one, left as it is, or a new one with property 900 as given and one field
// per definition in map order (none for a kind that makes no field). A name
// held by another kind of object gives false with `format` null; an empty
// name gives false with `format` untouched.
bool GetOrCreateRecordFormat(const TXString& name, bool listed, RVHandle& format,
                             const RecordFieldDefinitions& definitions);

}  // namespace Norvaskel
