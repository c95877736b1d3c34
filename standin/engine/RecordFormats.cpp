#include "RecordFormats.h"

#include "ObjectNames.h"
#include "Utf8.h"
#include "sdk/SDKProperties.h"

namespace StandIn {

namespace {

RecordFormatData* FormatData(ObjectData* data) { return data ? data->As<RecordFormatData>() : nullptr; }
const RecordFormatData* FormatData(const ObjectData* data) { return data ? data->As<RecordFormatData>() : nullptr; }
bool IsFormat(const ObjectData* data) { return FormatData(data) != nullptr; }
}  // namespace

ObjectId CreateRecordFormat(Document& doc, const TXString& name) {
    if (name.IsEmpty() || !IsValidObjectName(name.str()) || doc.FindByName(name)) return 0;
    const ObjectId id = doc.Create(RVObjectType::kRecordFormat, doc.ResourceList(), name);
    doc.Edit(id)->properties[RVPropertyCode::kShownInFormatLists] = true;
    return id;
}

ObjectId DefineParametricFormat(Document& doc, const TXString& name, const TXString& displayName) {
    const ObjectId id = CreateRecordFormat(doc, name);
    if (RecordFormatData* format = FormatData(doc.Edit(id))) {
        format->parametric = true;
        format->displayName = displayName;
    }
    return id;
}

void ReindexFields(RecordFormatData& format) {
    format.positions.clear();
    for (uint32_t i = 0; i < format.fields.size(); ++i) format.positions[format.fields[i].name].push_back(i);
}

int32_t AddField(Document& doc, ObjectId format, const TXString& name, int16_t type, const Value& defaultValue) {
    RecordFormatData* data = FormatData(doc.Edit(format));
    if (!data || name.IsEmpty()) return -1;
    RecordFormatData& f = *data;
    const auto index = static_cast<uint32_t>(f.fields.size());
    f.fields.push_back({f.nextFieldId++, name, type, ValueForField(type, defaultValue)});
    f.positions[name].push_back(index);
    return static_cast<int32_t>(index);
}

bool DeleteField(Document& doc, ObjectId format, int32_t index) {
    RecordFormatData* data = FormatData(doc.Edit(format));
    if (!data || index < 0 || index >= static_cast<int32_t>(data->fields.size())) return false;
    // Records keep the value under the field's id; it is simply no longer read.
    data->fields.erase(data->fields.begin() + index);
    ReindexFields(*data);
    return true;
}

ObjectId FormatOf(const Document& doc, ObjectId formatOrRecord) {
    const ObjectData* data = doc.Get(formatOrRecord);
    if (IsFormat(data)) return formatOrRecord;
    const RecordData* record = data ? data->As<RecordData>() : nullptr;
    if (record && IsFormat(doc.Get(record->format))) return record->format;
    return 0;
}

const RecordFormatData* FieldsOf(const Document& doc, ObjectId formatOrRecord) {
    return FormatData(doc.Get(FormatOf(doc, formatOrRecord)));
}

int32_t FindField(const RecordFormatData& format, const TXString& name) {
    const auto it = format.positions.find(name);
    return it == format.positions.end() || it->second.empty() ? -1 : static_cast<int32_t>(it->second.front());
}

std::optional<Value> GetFieldValue(const Document& doc, ObjectId formatOrRecord, int32_t index) {
    const RecordFormatData* format = FieldsOf(doc, formatOrRecord);
    if (!format || index < 0 || index >= static_cast<int32_t>(format->fields.size())) return std::nullopt;
    const RecordField& field = format->fields[index];
    if (const RecordData* record = doc.Get(formatOrRecord)->As<RecordData>())
        if (const auto it = record->values.find(field.id); it != record->values.end()) return it->second;
    return field.value;
}

bool SetFieldValue(Document& doc, ObjectId formatOrRecord, int32_t index, const Value& value) {
    const ObjectId formatId = FormatOf(doc, formatOrRecord);
    // Only what is written changes: a record's value leaves its format as it
    // was, so the format is read, not edited, for it.
    const RecordFormatData* format = FieldsOf(doc, formatOrRecord);
    if (!format || index < 0 || index >= static_cast<int32_t>(format->fields.size())) return false;
    // Text that is no UTF-8 could be kept but never written to a file.
    if (const TXString* text = std::get_if<TXString>(&value); text && !IsValidUtf8(text->str())) return false;
    const RecordField& field = format->fields[index];
    if (formatId == formatOrRecord)
        FormatData(doc.Edit(formatId))->fields[index].value = ValueForField(field.type, value);
    else
        doc.Edit(formatOrRecord)->As<RecordData>()->values[field.id] = ValueForField(field.type, value);
    return true;
}

ObjectId CreateRecord(Document& doc, ObjectId format, ObjectId owner, bool parametric) {
    const RecordFormatData* f = FormatData(doc.Get(format));
    if (!f || !doc.Alive(owner)) return 0;
    RecordData record;
    record.format = format;
    record.parametric = parametric;
    record.values.reserve(f->fields.size());
    for (const RecordField& field : f->fields) record.values[field.id] = field.value;
    const ObjectId id = doc.CreateAux(RVObjectType::kRecord, owner);
    *doc.Edit(id)->As<RecordData>() = std::move(record);
    return id;
}

ObjectId CreateParametricObject(Document& doc, const TXString& universalName, ObjectId container) {
    const ObjectId format = doc.FindByName(universalName);
    const RecordFormatData* f = FormatData(doc.Get(format));
    if (!f || !f->parametric || !doc.Alive(container)) return 0;
    const ObjectId id = doc.Create(RVObjectType::kParametric, container);
    CreateRecord(doc, format, id, true);
    return id;
}

ObjectId ParametricRecordOf(const Document& doc, ObjectId object) {
    const ObjectData* data = doc.Get(object);
    if (!data || data->type != RVObjectType::kParametric) return 0;
    for (ObjectId aux : data->aux) {
        const ObjectData* each = doc.Get(aux);
        const RecordData* record = each ? each->As<RecordData>() : nullptr;
        if (record && record->parametric) return aux;
    }
    return 0;
}

}  // namespace StandIn
