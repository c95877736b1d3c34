/*
 * Turns a map of field definitions, ordered by name without regard to case, into a record format.
 * The kind picks which host field is added and how the held default is narrowed. A missing
 * default, or one of the wrong type, falls back to a value set per kind. An existing format of
 * that name is returned untouched; a new one is recorded with the host's current undo step and
 * filled in map order.
 */
#include "core/host/RecordFieldDefinition.h"

#include "core/host/RecordOperations.h"
#include "core/host/UndoScope.h"
#include "rvfc/SDKLayer.h"

namespace Norvaskel {

using RVFC::RVObjects::RVRecordFormatObj;

namespace {
// The definition's value when it holds a T, else the kind's fallback.
template <class T>
T Held(const RecordFieldDefinition& definition, T fallback) {
    // get_if gives null when the variant holds another alternative, so a kind-1 definition that
    // holds a double still gets 0.
    const T* value = std::get_if<T>(&definition.value);
    return value ? *value : fallback;
}
}  // namespace

int32_t AddFieldFromDefinition(RVRecordFormatObj format, const TXString& name,
                               const RecordFieldDefinition& definition) {
    // Every kind except 1 and 2 is also passed to the host as the field type.
    const auto type = static_cast<int16_t>(definition.kind);
    switch (definition.kind) {
        case 1:
            return format.AddIntField(name, Held<int32_t>(definition, 0));
        case 2:
            return format.AddBoolField(name, Held<bool>(definition, false));
        case 4:
        case 8:
        case 18:
            return format.AddTextField(name, Held<TXString>(definition, {}), type);
        case 7:
        case 20:
        case 21:
        case 22:
            return format.AddRealField(name, Held<double>(definition, 0.0), type);
        case 23:
        case 24:
        case 29:
        case 30:
            return format.AddIntField(name, Held<int32_t>(definition, -1), type);
        case 25:
        case 26:
            // A pattern default: set or not by whether the integer differs from 0.
            return format.AddIntField(name, Held<int32_t>(definition, -1) != 0 ? 1 : 0, type);
        case 27:
            // Narrowed to 8 bits: 255 stays 255, while 300 becomes 44.
            return format.AddIntField(name, static_cast<uint8_t>(Held<int32_t>(definition, 255)), type);
        case 28:
            // Narrowed to 16 bits: 70000 becomes 4464.
            return format.AddIntField(name, static_cast<int16_t>(Held<int32_t>(definition, -1)), type);
        default:
            return -1;
    }
}

bool GetOrCreateRecordFormat(const TXString& name, bool listed, RVHandle& format,
                             const RecordFieldDefinitions& definitions) {
    HostSDK* sdk = gSDK;
    if (name.IsEmpty()) return false;
    // The name lookup covers every kind of object. The type code and a name match that ignores
    // case together decide whether the object is this format.
    if (const RVHandle existing = sdk->FindObjectByName(name)) {
        // An existing format is used as it is: missing fields are not added.
        const bool isFormat = sdk->GetObjectTypeCode(existing) == RVObjectType::kRecordFormat &&
                              sdk->GetObjectName(existing).EqualNoCase(name);
        format = isFormat ? existing : nullptr;
        return isFormat;
    }
    RVRecordFormatObj created = RVRecordFormatObj::Create(name);
    if (!created) {
        format = nullptr;
        return false;
    }
    UndoScope().RecordAfterMove(created.GetHandle());
    sdk->SetObjectPropertyByCode(created.GetHandle(), RVPropertyCode::kShownInFormatLists, listed);
    // A definition of a kind that makes no field is skipped.
    for (const auto& [fieldName, definition] : definitions)
        RVFC::IgnoreWriteFailure(AddFieldFromDefinition(created, fieldName, definition) >= 0);
    format = created.GetHandle();
    return true;
}

}  // namespace Norvaskel
