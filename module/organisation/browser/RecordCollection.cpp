/*
 * Builds the browser's model from the host document and turns record values into text.
 * CollectRecords walks the auxiliary objects of a reference object, or of its definition for a
 * symbol. For each record it appends one AOE_RecordInfo and one field list. Each field's
 * visibility comes from the saved settings that WriteColumnVisibility writes. A FieldValueReader
 * is kept for one fill of a list: its cache of parameter choices and its set of unknown field
 * kinds carry over across that fill's calls, and Finish turns the unknown kinds into one alert.
 */
#include "organisation/browser/RecordCollection.h"

#include "rvfc/RVParametricObj.h"
#include "rvfc/RVRecordFormatObj.h"
#include "rvfc/RVRecordObj.h"
#include "rvfc/SDKLayer.h"

namespace Norvaskel {

using RVFC::RVObjects::RVRecordFormatObj;
using RVFC::RVObjects::RVRecordObj;

namespace {

// Each field has its own settings category from ColumnVisibilityCategory, and this key inside it
// holds the text TRUE or FALSE.
constexpr const char* kVisibleKey = "IsVisible";
constexpr const char* kTrue = "TRUE";
constexpr const char* kFalse = "FALSE";
// Choices returns this by reference for objects that are not parametric, so it has to outlive
// every caller's use of the result.
const std::vector<RVParameterChoice> kNoChoices;

// The first attached object to walk: a symbol's records are those of its definition.
RVHandle FirstAttached(RVHandle reference) {
    // A symbol without a definition, or whose definition handle is of another type, falls back to
    // the symbol's own attached objects.
    if (gSDK->GetObjectTypeCode(reference) == RVObjectType::kSymbol) {
        const RVHandle definition = gSDK->GetSymbolDefinition(reference);
        if (definition && gSDK->GetObjectTypeCode(definition) == RVObjectType::kSymbolDefinition)
            return gSDK->GetFirstAuxObject(definition);
    }
    return gSDK->GetFirstAuxObject(reference);
}

// A plain record format is hidden unless its property 900 reads as true.
bool IsHiddenFormat(const TXString& name) {
    const RVRecordFormatObj format(name);
    bool shown = false;
    // A format that cannot be found, or whose property cannot be read, counts as hidden.
    if (!format || !gSDK->GetObjectPropertyByCode(format.GetHandle(), RVPropertyCode::kShownInFormatLists, shown))
        return true;
    return !shown;
}

TXString LocalizedName(RVHandle reference, const RVRecordObj& record, int32_t index) {
    // Only parametric records get a display name by index; for any other record the localized name
    // stays empty.
    if (!record.IsParametricRecord()) return {};
    return gSDK->GetParameterDisplayName(reference, index);
}

TXString NumberText(double value) {
    TXString text;
    gSDK->NumberToText(RVNumberFormat::kPlain, 2, 2, value, text);
    return text;
}

}  // namespace

void CollectRecords(RVHandle reference, AOE_RecordList& records, AOE_FieldLists& fields) {
    if (!reference) return;
    for (RVHandle attached = FirstAttached(reference); attached; attached = gSDK->GetNextObject(attached)) {
        // Non-record objects are skipped, so only records add entries to `records` and `fields`.
        if (gSDK->GetObjectTypeCode(attached) != RVObjectType::kRecord) continue;
        const RVRecordObj record(attached);
        AOE_RecordInfo info;
        info.name = record.GetFormatName();
        const int32_t count = record.GetFieldCount();
        // A negative field count is stored as 0 rather than wrapping to a huge unsigned value. For
        // example, a count of -1 gives a fieldCount of 0, and the loop below adds no fields.
        info.fieldCount = count > 0 ? static_cast<uint64_t>(count) : 0;
        info.isIfc = IsIfcRecordName(info.name);
        // Parametric records are never hidden; IsHiddenFormat is asked only about plain formats.
        info.isHidden = !record.IsParametricRecord() && IsHiddenFormat(info.name);
        records.push_back(info);

        std::vector<AOE_FieldInfo> list;
        list.reserve(info.fieldCount);
        for (int32_t index = 0; index < count; ++index) {
            const TXString name = record.GetFieldName(index);
            list.push_back(MakeFieldInfo(name, LocalizedName(reference, record, index), record.GetFieldType(index),
                                         ReadColumnVisibility(info.name, name)));
        }
        // The field list is pushed even when it is empty, so `fields` gains an entry whenever
        // `records` does.
        fields.push_back(std::move(list));
    }
}

bool ReadColumnVisibility(const TXString& recordName, const TXString& fieldName) {
    TXString value;
    // Only the exact text TRUE means visible. A missing setting or any other text reads as hidden,
    // so a field that was never saved starts hidden.
    if (!gSDK->ReadSavedSetting(ColumnVisibilityCategory(recordName, fieldName), kVisibleKey, value)) return false;
    return value == kTrue;
}

void WriteColumnVisibility(const TXString& recordName, const TXString& fieldName, bool visible) {
    gSDK->WriteSavedSetting(ColumnVisibilityCategory(recordName, fieldName), kVisibleKey, visible ? kTrue : kFalse);
}

TXString FieldValueReader::ValueText(RVHandle record, const TXString& fieldName, int32_t kind) {
    const RVRecordObj rec(record);
    if (!rec) return {};
    switch (ValueKindOf(kind)) {
        case FieldValueKind::Integer:
            // Integers go through the same number formatting as reals, so both show in the same
            // format.
            return NumberText(static_cast<double>(rec.GetOptionalFieldInt(fieldName)));
        case FieldValueKind::Boolean:
            return rec.GetOptionalFieldBool(fieldName) ? kTrue : kFalse;
        case FieldValueKind::Real:
            return NumberText(rec.GetOptionalFieldReal(fieldName));
        case FieldValueKind::Angle:
            return gSDK->AngleToText(rec.GetOptionalFieldReal(fieldName));
        case FieldValueKind::Text:
            return rec.GetOptionalFieldText(fieldName);
        case FieldValueKind::Empty:
            return {};
        case FieldValueKind::Unknown:
            // Clearing m_reported lets Finish alert again when a kind turns up after an earlier
            // report.
            m_unknownKinds.insert(kind);
            m_reported = false;
            return {};
    }
    return {};
}

const std::vector<RVParameterChoice>& FieldValueReader::Choices(RVHandle object, const TXString& parameter) {
    // Objects that are not parametric get the shared empty list without a host call.
    if (gSDK->GetObjectTypeCode(object) != RVObjectType::kParametric) return kNoChoices;
    const RVFC::RVObjects::RVParametricObj parametric(object);
    // The key is the format name plus the parameter, so all parametric objects of one format share
    // a single host call per parameter for the life of this reader.
    auto key = std::make_pair(parametric.GetFormatName(), parameter);
    auto it = m_choices.find(key);
    if (it == m_choices.end())
        it = m_choices.emplace(std::move(key), gSDK->GetParameterChoices(object, parameter)).first;
    return it->second;
}

TXString FieldValueReader::CellText(RVHandle object, int16_t objectType, RVHandle record, const AOE_FieldInfo& field) {
    TXString text = ValueText(record, field.name, field.type);
    if (objectType != RVObjectType::kParametric) return text;
    if (field.type != AOEFieldKind::kPopUp && field.type != AOEFieldKind::kRadio) return text;
    // Only pop-up and radio fields of parametric objects are mapped to their choice text; every
    // other value stays the plain value text.
    return ChoiceCellText(Choices(object, field.name), text);
}

void FieldValueReader::Finish() {
    // Finish shows no alert when no unknown kind was met or when the known ones were already
    // reported. Because the set is ordered, kinds 12 and 3 are listed as "3, 12".
    if (m_reported || m_unknownKinds.empty()) return;
    m_reported = true;
    TXString codes;
    for (const int32_t kind : m_unknownKinds) {
        if (!codes.IsEmpty()) codes += ", ";
        codes += TXString::FromInteger(kind);
    }
    gSDK->ShowErrorAlert("Unknown FieldType", codes);
}

}  // namespace Norvaskel
