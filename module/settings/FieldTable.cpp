/*
 * Performs the single-field steps the field-table walks repeat: locating a row's field, reading it
 * into a member, writing a member back, adding a field with a default, and turning members or
 * table defaults into the values fields are added with. Each dispatches on the variant's
 * alternative, so text, flag, integer and real take the matching host call.
 */
#include "settings/FieldTable.h"

#include "rvfc/SDKLayer.h"

namespace Norvaskel {

using RVFC::RVObjects::RVRecordFormatObj;

int32_t FindFieldOfRow(const RVRecordFormatObj& format, const char* name, std::size_t position, FieldLookup lookup) {
    // By name, the host's index, negative when absent; by position, the row index itself while the
    // format is that long, e.g. row 9 of a 9-field format gives -1.
    if (lookup == FieldLookup::ByName) return format.GetFieldIndex(name);
    // An older format may end before the table does.
    return position < static_cast<std::size_t>(format.GetFieldCount()) ? static_cast<int32_t>(position) : -1;
}

void ReadField(const RVRecordFormatObj& format, int32_t index, FieldLookup lookup, const FieldMember& member) {
    HostSDK* sdk = gSDK;
    // A field looked up by name that the format lacks (Verify adds it) reads
    // as empty, false or 0; by position the host leaves the value as it is.
    const auto read = [&](auto* target, auto get) {
        // Reading into a local and assigning back means a skipped read (index -1) leaves a
        // position lookup's member unchanged and a name lookup's member at the type's empty value.
        auto value = lookup == FieldLookup::ByName ? std::remove_pointer_t<decltype(target)>{} : *target;
        if (index >= 0) (sdk->*get)(format.GetHandle(), index, value);
        *target = value;
    };
    std::visit(
        [&](auto* target) {
            using T = std::remove_pointer_t<decltype(target)>;
            if constexpr (std::is_same_v<T, TXString>)
                read(target, &HostSDK::GetFieldText);
            else if constexpr (std::is_same_v<T, bool>)
                read(target, &HostSDK::GetFieldBool);
            else if constexpr (std::is_same_v<T, int32_t>)
                read(target, &HostSDK::GetFieldInt);
            else
                read(target, &HostSDK::GetFieldReal);
        },
        member);
}

bool WriteField(RVRecordFormatObj format, int32_t index, const FieldMember& member) {
    // A missing field counts as written, so older, shorter formats do not fail a save.
    if (index < 0) return true;
    return std::visit(
        [&](auto* source) {
            using T = std::remove_pointer_t<decltype(source)>;
            if constexpr (std::is_same_v<T, TXString>)
                return format.SetFieldText(index, *source);
            else if constexpr (std::is_same_v<T, bool>)
                return format.SetFieldBool(index, *source);
            else if constexpr (std::is_same_v<T, int32_t>)
                return format.SetFieldInt(index, *source);
            else
                return format.SetFieldReal(index, *source);
        },
        member);
}

bool AddField(RVRecordFormatObj format, const char* name, int16_t type, const FieldDefault& value) {
    // Flags are added without the row's type; the others pass it on.
    const int32_t index = std::visit(
        [&](const auto& v) {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, TXString>)
                return format.AddTextField(name, v, type);
            else if constexpr (std::is_same_v<T, bool>)
                return format.AddBoolField(name, v);
            else if constexpr (std::is_same_v<T, int32_t>)
                return format.AddIntField(name, v, type);
            else
                return format.AddRealField(name, v, type);
        },
        value);
    // The host gives the new field's index, negative on failure.
    return index >= 0;
}

FieldDefault ValueOf(const FieldMember& member) {
    return std::visit([](auto* source) { return FieldDefault(*source); }, member);
}

FieldDefault ProfileDefault(const FieldValue& metric, const FieldValue& imperial, int32_t profile) {
    // Only profile 1 picks the imperial default; 0 and any other value give metric. A text literal
    // becomes a TXString, as defaults have no const char* alternative.
    constexpr int32_t kImperialProfile = 1;
    return std::visit(
        [](const auto& v) {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, const char*>)
                return FieldDefault(TXString(v));
            else
                return FieldDefault(v);
        },
        profile == kImperialProfile ? imperial : metric);
}

}  // namespace Norvaskel
