#pragma once
// One table per stored settings record: each row names a field of the
// record's format, its host field type, the member that holds it and its
// defaults for the metric and imperial unit profiles. Reading, writing,
// completing and making the format all walk the same rows, so a field is
// declared once and the four cannot fall out of step.
//
// Rows are made with the builders below, which take the type from the
// member, so a default of the wrong kind does not compile:
//     Field<&MEPSettings::AirDensity>("AirDensity", 1.2026)
//     ProfileField<&MEPSettings::Unit_Pressure>("Unit_Pressure", 0, 3)
//     Field<&MEPSettings::Symbol_Rise, &MEPSettingsSymbol::Name>("Symbol_Rise", "")
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <type_traits>
#include <variant>

#include "TXString.h"
#include "rvfc/RVRecordFormatObj.h"
#include "sdk/SDKRecords.h"

namespace Norvaskel {

// A default as a table spells it; the alternative gives the field's type.
using FieldValue = std::variant<const char*, bool, int32_t, double>;
// A default as it is added, taken from the table or from a member.
using FieldDefault = std::variant<TXString, bool, int32_t, double>;
// The member a field is read into and written from.
using FieldMember = std::variant<TXString*, bool*, int32_t*, double*>;

enum class FieldRole : uint8_t {
    Plain,
    // One of a block added only while the format lacks the block's first
    // field, so that the unit choices of older formats are kept as a whole.
    UnitBlock,
    // Added with the member's current value rather than a table default.
    DefaultFromMember,
};

template <class Record>
struct FieldRow {
    const char* name;
    int16_t type;                    // RVFieldType: text, boolean, integer or real
    FieldMember (*member)(Record&);  // null: the field is only made, never read or written
    FieldValue metric;
    FieldValue imperial;  // the default of unit profile 1
    FieldRole role;
};

// How a walk finds a row's field in the format.
enum class FieldLookup : uint8_t {
    // By name; a field the format lacks reads as empty, false or zero.
    ByName,
    // By the row's position; a field the format lacks leaves the member as
    // it is.
    ByPosition,
};

constexpr int16_t FieldTypeOf(const FieldValue& value) {
    constexpr int16_t kTypes[] = {RVFieldType::kText, RVFieldType::kBoolean, RVFieldType::kInteger, RVFieldType::kReal};
    return kTypes[value.index()];
}

// The member reached from `object` through the pointers to members in turn.
template <auto First, auto... Rest>
constexpr auto& FollowMembers(auto& object) {
    if constexpr (sizeof...(Rest) == 0)
        return object.*First;
    else
        return FollowMembers<Rest...>(object.*First);
}

// What a member path such as `&MEPSettings::Symbol_Rise, &MEPSettingsSymbol::Name`
// stores, and where.
template <auto First, auto... Rest>
struct FieldPath {
private:
    template <class T>
    struct Owner;
    template <class C, class V>
    struct Owner<V C::*> {
        using Type = C;
    };

public:
    using Record = typename Owner<decltype(First)>::Type;
    using Value = std::remove_reference_t<decltype(FollowMembers<First, Rest...>(std::declval<Record&>()))>;
    // The default a table gives for the member: a text literal for a text.
    using Default = std::conditional_t<std::is_same_v<Value, TXString>, const char*, Value>;
    static_assert(std::is_same_v<Value, TXString> || std::is_same_v<Value, bool> || std::is_same_v<Value, int32_t> ||
                      std::is_same_v<Value, double>,
                  "a stored member is a text, a flag, a 32-bit integer or a real");

    static FieldMember Member(Record& record) { return &FollowMembers<First, Rest...>(record); }
};

// A field stored by the member at the path, with one default for both profiles.
template <auto... Path>
constexpr FieldRow<typename FieldPath<Path...>::Record> Field(const char* name,
                                                              typename FieldPath<Path...>::Default value,
                                                              FieldRole role = FieldRole::Plain) {
    const FieldValue v = value;
    return {name, FieldTypeOf(v), &FieldPath<Path...>::Member, v, v, role};
}

// A field stored by the member at the path, with a default per unit profile.
template <auto... Path>
constexpr FieldRow<typename FieldPath<Path...>::Record> ProfileField(const char* name,
                                                                     typename FieldPath<Path...>::Default metric,
                                                                     typename FieldPath<Path...>::Default imperial,
                                                                     FieldRole role = FieldRole::Plain) {
    return {name, FieldTypeOf(FieldValue(metric)), &FieldPath<Path...>::Member, metric, imperial, role};
}

// A field added with the member's value at the time it is added.
template <auto... Path>
constexpr FieldRow<typename FieldPath<Path...>::Record> MemberDefaultField(const char* name) {
    using Default = typename FieldPath<Path...>::Default;
    FieldValue none = Default{};
    if constexpr (std::is_same_v<Default, const char*>) none = "";
    return {name, FieldTypeOf(none), &FieldPath<Path...>::Member, none, none, FieldRole::DefaultFromMember};
}

// A field that is only made, kept for older readers; no member stores it.
template <class Record, class Value>
constexpr FieldRow<Record> UnstoredField(const char* name, Value value) {
    const FieldValue v = value;
    return {name, FieldTypeOf(v), nullptr, v, v, FieldRole::Plain};
}

// The blocks one after another, as one table.
template <class Record, std::size_t... N>
constexpr std::array<FieldRow<Record>, (N + ...)> JoinFields(const std::array<FieldRow<Record>, N>&... blocks) {
    std::array<FieldRow<Record>, (N + ...)> rows{};
    std::size_t next = 0;
    const auto append = [&](const auto& block) {
        for (const FieldRow<Record>& row : block) rows[next++] = row;
    };
    (append(blocks), ...);
    return rows;
}

// True when no two rows name the same field (the host finds fields by name
// without regard to ASCII case) and each row's defaults are of its type.
template <class Record, std::size_t N>
constexpr bool IsSoundFieldTable(const std::array<FieldRow<Record>, N>& rows) {
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
    const auto sameName = [&](std::string_view a, std::string_view b) {
        if (a.size() != b.size()) return false;
        for (std::size_t i = 0; i < a.size(); ++i)
            if (lower(a[i]) != lower(b[i])) return false;
        return true;
    };
    for (std::size_t i = 0; i < N; ++i) {
        if (FieldTypeOf(rows[i].metric) != rows[i].type || FieldTypeOf(rows[i].imperial) != rows[i].type) return false;
        for (std::size_t j = i + 1; j < N; ++j)
            if (sameName(rows[i].name, rows[j].name)) return false;
    }
    return true;
}

// The steps of the walks below, one field at a time.
int32_t FindFieldOfRow(const RVFC::RVObjects::RVRecordFormatObj& format, const char* name, std::size_t position,
                       FieldLookup lookup);
void ReadField(const RVFC::RVObjects::RVRecordFormatObj& format, int32_t index, FieldLookup lookup,
               const FieldMember& member);
// False when the format has the field (index 0 or more) and it did not take
// the value.
[[nodiscard]] bool WriteField(RVFC::RVObjects::RVRecordFormatObj format, int32_t index, const FieldMember& member);
// False when the field could not be added.
[[nodiscard]] bool AddField(RVFC::RVObjects::RVRecordFormatObj format, const char* name, int16_t type,
                            const FieldDefault& value);
FieldDefault ValueOf(const FieldMember& member);
FieldDefault ProfileDefault(const FieldValue& metric, const FieldValue& imperial, int32_t profile);

template <class Record>
using FieldRows = std::span<const FieldRow<std::type_identity_t<Record>>>;

// The default a new field gets: the member's value, or the table's for
// the profile (1 imperial, anything else metric).
template <class Record>
FieldDefault DefaultOfRow(const FieldRow<Record>& row, const Record& record, int32_t profile) {
    // The member is only read.
    if (row.role == FieldRole::DefaultFromMember && row.member) return ValueOf(row.member(const_cast<Record&>(record)));
    return ProfileDefault(row.metric, row.imperial, profile);
}

// Each stored member from its field.
template <class Record>
void ReadFields(const RVFC::RVObjects::RVRecordFormatObj& format, FieldRows<Record> rows, FieldLookup lookup,
                Record& record) {
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (rows[i].member)
            ReadField(format, FindFieldOfRow(format, rows[i].name, i, lookup), lookup, rows[i].member(record));
}

// Each stored member into its field; a field the format lacks is skipped,
// never added. False when a field the format has did not take its value.
template <class Record>
[[nodiscard]] bool WriteFields(const RVFC::RVObjects::RVRecordFormatObj& format, FieldRows<Record> rows,
                               FieldLookup lookup, const Record& record) {
    bool written = true;
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (rows[i].member)  // the member is only read
            written = WriteField(format, FindFieldOfRow(format, rows[i].name, i, lookup),
                                 rows[i].member(const_cast<Record&>(record))) &&
                      written;
    return written;
}

// Every row's field, in table order: what a new format is made with. False
// when a field could not be added; the rest are still added.
template <class Record>
[[nodiscard]] bool AddFields(const RVFC::RVObjects::RVRecordFormatObj& format, FieldRows<Record> rows,
                             const Record& record, int32_t profile) {
    bool added = true;
    for (const FieldRow<Record>& row : rows)
        added = AddField(format, row.name, row.type, DefaultOfRow(row, record, profile)) && added;
    return added;
}

// True when the table has a unit block and the format lacks its first field.
template <class Record>
bool LacksUnitBlock(const RVFC::RVObjects::RVRecordFormatObj& format, FieldRows<Record> rows) {
    for (const FieldRow<Record>& row : rows)
        if (row.role == FieldRole::UnitBlock) return format.GetFieldIndex(row.name) < 0;
    return false;
}

// The fields the format lacks, in table order; an existing field is left as
// it is, whatever its value or type. The unit block is added only while the
// format lacks its first field. False when a field could not be added.
template <class Record>
[[nodiscard]] bool AddMissingFields(const RVFC::RVObjects::RVRecordFormatObj& format, FieldRows<Record> rows,
                                    const Record& record, int32_t profile) {
    const bool addUnitBlock = LacksUnitBlock<Record>(format, rows);
    bool added = true;
    for (const FieldRow<Record>& row : rows) {
        if (row.role == FieldRole::UnitBlock && !addUnitBlock) continue;
        if (format.GetFieldIndex(row.name) >= 0) continue;
        added = AddField(format, row.name, row.type, DefaultOfRow(row, record, profile)) && added;
    }
    return added;
}

}  // namespace Norvaskel
