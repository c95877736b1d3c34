/*
 * Handles record formats, their fields, records attached to objects, and parametric definitions
 * and objects. Field reads and writes, by index or by name, first pass through FieldForAccess. It
 * logs an unknown field or an out-of-range index to the journal's UnknownFields, and the index is
 * then handed on to GetFieldValue or SetFieldValue. Format reads use ResolveAs and format edits
 * use EditAs. Records are tied to objects through the document's Attach and Detach.
 */
#include "CurrentDocument.h"
#include "HostJournal.h"
#include "ParametricHost.h"
#include "RecordFormats.h"
#include "sdk/EngineSDK.h"

namespace StandIn {

namespace {
// convert maps the stored Value to T; value is written only when a stored value is found.
template <class Convert, class T>
bool ReadField(const CurrentDocument& current, RVHandle object, int32_t index, T& value, Convert convert) {
    // Whatever index FieldForAccess gave, including -1 from a failed name lookup, is passed on as
    // is.
    const auto stored = GetFieldValue(current.Get(), current.Resolve(object), index);
    if (!stored) return false;
    value = convert(*stored);
    return true;
}

// A record is any object whose data has the RecordData form; null counts as not a record.
bool IsRecord(const ObjectData* data) { return data && data->As<RecordData>(); }

// The name under which a note shows the object's format.
TXString FormatName(const Document& doc, ObjectId formatOrRecord) {
    // Gives an empty name when FormatOf finds no format object.
    const ObjectData* format = doc.Get(FormatOf(doc, formatOrRecord));
    return format ? format->name : TXString();
}

// A format read without counting as a change of the document.
const RecordFormatData* ReadFormat(const CurrentDocument& current, RVHandle format) {
    return current.ResolveAs<RecordFormatData>(format);
}
}  // namespace

// The editing counterpart of ReadFormat, used by the setters.
RecordFormatData* RecordsService::Format(RVHandle format) { return m_current.EditAs<RecordFormatData>(format); }

bool RecordsService::WriteField(RVHandle formatOrRecord, int32_t index, const Value& value) {
    return SetFieldValue(m_current.Get(), m_current.Resolve(formatOrRecord), index, value);
}

int32_t RecordsService::FieldForAccess(RVHandle formatOrRecord, const TXString& name, const char* call) {
    const Document& doc = m_current.Get();
    const ObjectId id = m_current.Resolve(formatOrRecord);
    // No format at all is a stale or foreign handle, not a misnamed field.
    const RecordFormatData* format = FieldsOf(doc, id);
    if (!format) return -1;
    // The journal entry carries the format name, the field name asked for, and the host call's
    // name.
    const int32_t index = StandIn::FindField(*format, name);
    if (index < 0) m_journal.UnknownFields().Add({FormatName(doc, id), name, call});
    return index;
}

int32_t RecordsService::FieldForAccess(RVHandle formatOrRecord, int32_t index, const char* call) {
    const Document& doc = m_current.Get();
    const ObjectId id = m_current.Resolve(formatOrRecord);
    const RecordFormatData* format = FieldsOf(doc, id);
    // An out-of-range index is logged as "#" plus the number, for example "#5", and is still
    // returned unchanged. Nothing is logged when there is no format.
    if (format && (index < 0 || index >= static_cast<int32_t>(format->fields.size())))
        m_journal.UnknownFields().Add({FormatName(doc, id), TXString("#" + std::to_string(index)), call});
    return index;
}

RVHandle RecordsService::CreateRecordFormat(const TXString& name) {
    Document& doc = m_current.Get();
    return doc.ToHandle(StandIn::CreateRecordFormat(doc, name));
}

RVHandle RecordsService::CreateLastingRecordFormat(const TXString& name) {
    Document& doc = m_current.Get();
    const ObjectId id = StandIn::CreateRecordFormat(doc, name);
    // Only a format actually created is left out of undo.
    if (id) m_current.Undo().LeaveOut(id);
    return doc.ToHandle(id);
}

bool RecordsService::IsParametricFormat(RVHandle format) {
    const RecordFormatData* data = ReadFormat(m_current, format);
    return data && data->parametric;
}

bool RecordsService::SetParametricFormat(RVHandle format, bool parametric) {
    RecordFormatData* data = Format(format);
    if (!data) return false;
    data->parametric = parametric;
    return true;
}

TXString RecordsService::GetFormatDisplayName(RVHandle format) {
    const RecordFormatData* data = ReadFormat(m_current, format);
    // Only a parametric format reports a display name; any other gives an empty string.
    return data && data->parametric ? data->displayName : TXString();
}

RVHandle RecordsService::GetParametricDefinition(const TXString& universalName, int16_t mode) {
    // Every mode makes sure the document has the definition; mode 1 also
    // lets the user edit the type's defaults (a scripted edit, else cancelled).
    Document& doc = m_current.Get();
    const ObjectId id = m_parametrics.EnsureDefinition(doc, universalName);
    // The edit runs only when the definition exists.
    if (id && mode == RVParametricDefinitionMode::kEditDefaults) m_parametrics.EditDefaults(doc, id);
    return doc.ToHandle(id);
}

int32_t RecordsService::GetFieldCount(RVHandle formatOrRecord) {
    const RecordFormatData* format = FieldsOf(m_current.Get(), m_current.Resolve(formatOrRecord));
    // An unresolved handle, or one without fields, counts as 0 fields.
    return format ? static_cast<int32_t>(format->fields.size()) : 0;
}

TXString RecordsService::GetFieldName(RVHandle formatOrRecord, int32_t index) {
    const RecordFormatData* format = FieldsOf(m_current.Get(), m_current.Resolve(formatOrRecord));
    // An out-of-range index or a missing format gives an empty name.
    if (!format || index < 0 || index >= static_cast<int32_t>(format->fields.size())) return {};
    return format->fields[index].name;
}

int16_t RecordsService::GetFieldType(RVHandle formatOrRecord, int32_t index) {
    const RecordFormatData* format = FieldsOf(m_current.Get(), m_current.Resolve(formatOrRecord));
    // Type 0 is returned when the format or the index is missing.
    if (!format || index < 0 || index >= static_cast<int32_t>(format->fields.size())) return 0;
    return format->fields[index].type;
}

int32_t RecordsService::FindField(RVHandle formatOrRecord, const TXString& name) {
    const RecordFormatData* format = FieldsOf(m_current.Get(), m_current.Resolve(formatOrRecord));
    // Gives -1 when there is no format, the same value FindField gives for a missing name.
    return format ? StandIn::FindField(*format, name) : -1;
}

// The four AddField calls differ only in the default value's type, which selects the AddField
// overload.
int32_t RecordsService::AddFieldInt(RVHandle format, const TXString& name, int16_t type, int32_t defaultValue) {
    return AddField(m_current.Get(), m_current.Resolve(format), name, type, defaultValue);
}
int32_t RecordsService::AddFieldBool(RVHandle format, const TXString& name, int16_t type, bool defaultValue) {
    return AddField(m_current.Get(), m_current.Resolve(format), name, type, defaultValue);
}
int32_t RecordsService::AddFieldReal(RVHandle format, const TXString& name, int16_t type, double defaultValue) {
    return AddField(m_current.Get(), m_current.Resolve(format), name, type, defaultValue);
}
int32_t RecordsService::AddFieldText(RVHandle format, const TXString& name, int16_t type,
                                     const TXString& defaultValue) {
    return AddField(m_current.Get(), m_current.Resolve(format), name, type, defaultValue);
}

bool RecordsService::DeleteField(RVHandle format, int32_t index) {
    return StandIn::DeleteField(m_current.Get(), m_current.Resolve(format), index);
}

bool RecordsService::GetFieldInt(RVHandle formatOrRecord, int32_t index, int32_t& value) {
    // Each accessor passes its own call name, so a journal entry shows which call asked for the
    // unknown field.
    return ReadField(m_current, formatOrRecord, FieldForAccess(formatOrRecord, index, "GetFieldInt"), value,
                     ValueAsInt);
}
bool RecordsService::GetFieldBool(RVHandle formatOrRecord, int32_t index, bool& value) {
    return ReadField(m_current, formatOrRecord, FieldForAccess(formatOrRecord, index, "GetFieldBool"), value,
                     ValueAsBool);
}
bool RecordsService::GetFieldReal(RVHandle formatOrRecord, int32_t index, double& value) {
    return ReadField(m_current, formatOrRecord, FieldForAccess(formatOrRecord, index, "GetFieldReal"), value,
                     ValueAsReal);
}
bool RecordsService::GetFieldText(RVHandle formatOrRecord, int32_t index, TXString& value) {
    return ReadField(m_current, formatOrRecord, FieldForAccess(formatOrRecord, index, "GetFieldText"), value,
                     ValueAsText);
}
bool RecordsService::SetFieldInt(RVHandle formatOrRecord, int32_t index, int32_t value) {
    return WriteField(formatOrRecord, FieldForAccess(formatOrRecord, index, "SetFieldInt"), value);
}
bool RecordsService::SetFieldBool(RVHandle formatOrRecord, int32_t index, bool value) {
    return WriteField(formatOrRecord, FieldForAccess(formatOrRecord, index, "SetFieldBool"), value);
}
bool RecordsService::SetFieldReal(RVHandle formatOrRecord, int32_t index, double value) {
    return WriteField(formatOrRecord, FieldForAccess(formatOrRecord, index, "SetFieldReal"), value);
}
bool RecordsService::SetFieldText(RVHandle formatOrRecord, int32_t index, const TXString& value) {
    return WriteField(formatOrRecord, FieldForAccess(formatOrRecord, index, "SetFieldText"), value);
}

// The by-name accessors log under the same call names as the by-index ones.
bool RecordsService::GetFieldIntByName(RVHandle formatOrRecord, const TXString& name, int32_t& value) {
    return ReadField(m_current, formatOrRecord, FieldForAccess(formatOrRecord, name, "GetFieldInt"), value, ValueAsInt);
}
bool RecordsService::GetFieldBoolByName(RVHandle formatOrRecord, const TXString& name, bool& value) {
    return ReadField(m_current, formatOrRecord, FieldForAccess(formatOrRecord, name, "GetFieldBool"), value,
                     ValueAsBool);
}
bool RecordsService::GetFieldRealByName(RVHandle formatOrRecord, const TXString& name, double& value) {
    return ReadField(m_current, formatOrRecord, FieldForAccess(formatOrRecord, name, "GetFieldReal"), value,
                     ValueAsReal);
}
bool RecordsService::GetFieldTextByName(RVHandle formatOrRecord, const TXString& name, TXString& value) {
    return ReadField(m_current, formatOrRecord, FieldForAccess(formatOrRecord, name, "GetFieldText"), value,
                     ValueAsText);
}
bool RecordsService::SetFieldIntByName(RVHandle formatOrRecord, const TXString& name, int32_t value) {
    return WriteField(formatOrRecord, FieldForAccess(formatOrRecord, name, "SetFieldInt"), value);
}
bool RecordsService::SetFieldBoolByName(RVHandle formatOrRecord, const TXString& name, bool value) {
    return WriteField(formatOrRecord, FieldForAccess(formatOrRecord, name, "SetFieldBool"), value);
}
bool RecordsService::SetFieldRealByName(RVHandle formatOrRecord, const TXString& name, double value) {
    return WriteField(formatOrRecord, FieldForAccess(formatOrRecord, name, "SetFieldReal"), value);
}
bool RecordsService::SetFieldTextByName(RVHandle formatOrRecord, const TXString& name, const TXString& value) {
    return WriteField(formatOrRecord, FieldForAccess(formatOrRecord, name, "SetFieldText"), value);
}

RVHandle RecordsService::CreateRecord(RVHandle format, RVHandle object) {
    Document& doc = m_current.Get();
    // Both handles are converted with FromHandle, not Resolve.
    return doc.ToHandle(StandIn::CreateRecord(doc, doc.FromHandle(format), doc.FromHandle(object)));
}

bool RecordsService::AttachRecordToObject(RVHandle record, RVHandle object) {
    Document& doc = m_current.Get();
    const ObjectId id = doc.FromHandle(record);
    const ObjectData* data = doc.Get(id);
    // Only a free record: one attached elsewhere is detached first.
    if (!IsRecord(data) || data->parent) return false;
    return doc.Attach(id, doc.FromHandle(object));
}

bool RecordsService::DetachRecordFromObject(RVHandle record, RVHandle object) {
    Document& doc = m_current.Get();
    const ObjectId id = doc.FromHandle(record);
    const ObjectId owner = doc.FromHandle(object);
    const ObjectData* data = doc.Get(id);
    // The owner must be nonzero and must be the record's current parent.
    if (!IsRecord(data) || !owner || data->parent != owner) return false;
    doc.Detach(id);
    return true;
}

RVHandle RecordsService::GetRecordFormat(RVHandle record) {
    Document& doc = m_current.Get();
    const ObjectId id = doc.FromHandle(record);
    // A non-record handle gives nullptr.
    return IsRecord(doc.Get(id)) ? doc.ToHandle(FormatOf(doc, id)) : nullptr;
}

bool RecordsService::IsParametricRecord(RVHandle record) {
    const ObjectData* data = m_current.ResolveAs(record);
    return IsRecord(data) && data->As<RecordData>()->parametric;
}

RVHandle RecordsService::CreateParametricObject(const TXString& universalName) {
    Document& doc = m_current.Get();
    // The definition is ensured before the object is made from it by name.
    m_parametrics.EnsureDefinition(doc, universalName);
    return doc.ToHandle(StandIn::CreateParametricObject(doc, universalName, m_current.CreationContainer()));
}

RVHandle RecordsService::GetParametricRecord(RVHandle object) {
    Document& doc = m_current.Get();
    // ParametricRecordOf finds the object's parametric record, which is handed back as a handle.
    return doc.ToHandle(ParametricRecordOf(doc, doc.FromHandle(object)));
}

}  // namespace StandIn
