#pragma once
// Record formats, records and parametric objects over the document: the
// engine side of SDKRecords, also used directly by tests and by the host's
// own set-up of parametric object types.
//
// A format (type 47) lives in the document's resource list (list kind 57) and
// holds ordered typed fields with defaults, names repeatable, with a
// case-insensitive name-to-positions index; a parametric flag and a localised
// display name mark the definitions of parametric object types. A record (type
// 48) is attached to an object and keeps its format's slot and its values
// keyed by field id, so fields added to the format later read their default
// and deleted ones vanish from it; undoing the format's change brings them
// back. A parametric object (type 86) is created from its parametric format
// and carries a record of it flagged as its parameter record; its parameters
// are that record's fields. Values convert between integer, boolean, real and
// text on read and write (FieldValue).
#include <optional>

#include "Document.h"

namespace StandIn {

// A new plain format in the document's resource list, property 900 true;
// 0 for an empty name or one another object holds.
ObjectId CreateRecordFormat(Document& doc, const TXString& name);
// A parametric format: the definition of a parametric object type, shown
// under its localised name.
ObjectId DefineParametricFormat(Document& doc, const TXString& name, const TXString& displayName);

// Appends a field; gives its index, -1 for no format or an empty name.
int32_t AddField(Document& doc, ObjectId format, const TXString& name, int16_t type, const Value& defaultValue);
bool DeleteField(Document& doc, ObjectId format, int32_t index);
// Rebuilds the name index after the field list changed other than by appending.
void ReindexFields(RecordFormatData& format);

// The format whose fields the object has: itself for a format, its format
// for a record; null for anything else.
const RecordFormatData* FieldsOf(const Document& doc, ObjectId formatOrRecord);
ObjectId FormatOf(const Document& doc, ObjectId formatOrRecord);
// Index of the first field of that name (ASCII case ignored); -1 for none.
int32_t FindField(const RecordFormatData& format, const TXString& name);

// A format's default or a record's value, in the field's storage kind.
std::optional<Value> GetFieldValue(const Document& doc, ObjectId formatOrRecord, int32_t index);
bool SetFieldValue(Document& doc, ObjectId formatOrRecord, int32_t index, const Value& value);

// A record of the format holding its defaults, attached last to `owner`.
ObjectId CreateRecord(Document& doc, ObjectId format, ObjectId owner, bool parametric = false);
// A parametric object in `container` with its parameter record; 0 when the
// document has no parametric format of that name.
ObjectId CreateParametricObject(Document& doc, const TXString& universalName, ObjectId container);
ObjectId ParametricRecordOf(const Document& doc, ObjectId object);

}  // namespace StandIn
