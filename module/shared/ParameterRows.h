#pragma once
// The rows of the declaration tables of the module's object types, and the
// parameters several of those types declare alike, written once.
//
// A `Parameter` is what a table says of one parameter whichever type carries
// it; its default serves metric and imperial documents alike. It is made from
// the parameter's descriptor (core/records/SharedParams.h,
// model/<topic>/<Kind>Params.h), which names it, at compile time, and only
// with a type code that stores the descriptor's value type; every table entry
// of the module is made from one (scripts/check_param_names.py refuses any
// other), so a parameter's name is written once. A table that
// several types share lists `ParameterRow`s, each naming the types (a bit
// each, the table's own) that carry its parameter; `ParametersOf` picks one
// type's rows in order at compile time. A row's place is the field's place in
// stored documents, so a type's rows keep their order.
#include <array>
#include <cstddef>
#include <cstdint>
#include <type_traits>

#include "ParametricTables.h"
#include "core/records/ComponentCodes.h"
#include "core/records/SharedParams.h"
#include "rvfc/RVParam.h"
#include "shared/ParameterTables.h"

namespace Norvaskel::ParameterTables {

// Whether a parameter of the type code is read and written as a T: a pop-up
// or radio parameter holds the text of its chosen value.
template <typename T>
consteval bool StoresValueOf(int32_t type) {
    switch (type) {
        case RVFieldType::kInteger:
        case RVFieldType::kDimensionStandard:
        case RVFieldType::kPrecision:
        case RVFieldType::kClassIndex:
        case RVFieldType::kBuildingMaterial:
        case RVFieldType::kFill:
        case RVFieldType::kPenStyle:
        case RVFieldType::kPenWeight:
        case RVFieldType::kColour:
        case RVFieldType::kTexture:
            return std::is_same_v<T, int32_t>;
        case RVFieldType::kBoolean:
            return std::is_same_v<T, bool>;
        case RVFieldType::kReal:
        case RVFieldType::kLength:
        case RVFieldType::kXCoordinate:
        case RVFieldType::kYCoordinate:
        case RVFieldType::kAngle:
        case RVFieldType::kArea:
        case RVFieldType::kVolume:
        case RVFieldType::k6:
        case RVFieldType::k12:
        case RVFieldType::kControlPoint:
            return std::is_same_v<T, double>;
        default:
            return std::is_same_v<T, TXString>;
    }
}

class Parameter {
public:
    // The empty row a table is filled from.
    constexpr Parameter() = default;
    template <typename T>
    consteval Parameter(const RVFC::RVParam<T>& param, const char* stringTable, const char* key,
                        const char* defaultValue, int32_t type, int16_t choiceSet = 0)
        : m_name(param.name),
          m_stringTable(stringTable),
          m_key(key),
          m_defaultValue(defaultValue),
          m_type(type),
          m_choiceSet(choiceSet) {
        // Not a constant expression: a row whose type code stores another
        // value type than its descriptor's does not compile.
        if (!StoresValueOf<T>(type)) throw "the type code stores another value type than the descriptor";
    }

    // The table's entry of the parameter.
    constexpr RVParameterEntry Entry() const {
        return {m_name, m_stringTable, m_key, m_defaultValue, m_defaultValue, m_type, m_choiceSet};
    }

private:
    const char* m_name = "";
    const char* m_stringTable = "";
    const char* m_key = "";
    const char* m_defaultValue = "";
    int32_t m_type = 0;
    int16_t m_choiceSet = 0;
};

struct ParameterRow {
    Parameter parameter;
    uint32_t types;
};

// The rows of one or more parameters for the same types, to be joined.
template <std::size_t N>
constexpr std::array<ParameterRow, N> Rows(const Parameter (&parameters)[N], uint32_t types) {
    std::array<ParameterRow, N> rows{};
    for (std::size_t i = 0; i < N; ++i) rows[i] = {parameters[i], types};
    return rows;
}
constexpr std::array<ParameterRow, 1> Rows(const Parameter& parameter, uint32_t types) {
    return {{{parameter, types}}};
}

// The groups of rows one after another, in the table's order.
template <std::size_t... N>
constexpr auto JoinRows(const std::array<ParameterRow, N>&... groups) {
    std::array<ParameterRow, (N + ... + 0)> rows{};
    std::size_t next = 0;
    const auto append = [&](const auto& group) {
        for (const ParameterRow& row : group) rows[next++] = row;
    };
    (append(groups), ...);
    return rows;
}

// The rows of `rows` that `type` carries, in order, as a terminated table.
template <const auto& rows, uint32_t type>
constexpr auto ParametersOf() {
    constexpr std::size_t count = [] {
        std::size_t n = 0;
        for (const ParameterRow& row : rows)
            if ((row.types & type) != 0) ++n;
        return n;
    }();
    std::array<RVParameterEntry, count + 1> table{};
    std::size_t next = 0;
    for (const ParameterRow& row : rows) {
        if ((row.types & type) != 0) table[next++] = row.parameter.Entry();
    }
    table[next] = {"", "", "", "", "", 0, 0};
    return table;
}

// Every parameter of a type that shares its table with no other, in order,
// as a terminated table.
template <const auto& parameters>
constexpr auto TableOf() {
    std::array<RVParameterEntry, std::size(parameters) + 1> table{};
    std::size_t next = 0;
    for (const Parameter& p : parameters) table[next++] = p.Entry();
    table[next] = {"", "", "", "", "", 0, 0};
    return table;
}

// A definition record of a type placed as a symbol-like object: localised
// name, the host's "other" kind, shown in plan and in 3D.
constexpr RVParametricDefinition SymbolObjectDefinition(const char* stringTable) {
    return {stringTable, "localized_name", RVObjectKind::kOther, {1, 1, 0, 0, 0, 0}};
}

// Set 129 of a type that names its sub-types: values "0" on in `keys`'
// order from `stringTable`, then "user defined" and "not defined" from the
// global table; "not defined" is the usual default.
template <std::size_t N>
constexpr auto SubTypeChoices(const char* stringTable, const char* const (&keys)[N]) {
    constexpr const char* kValues[] = {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12", "13"};
    static_assert(N + 2 <= std::size(kValues));
    std::array<RVChoiceEntry, N + 2> choices{};
    const int16_t set = ToCode(ChoiceSet::kType);
    for (std::size_t i = 0; i < N; ++i) choices[i] = {set, kValues[i], stringTable, keys[i]};
    choices[N] = {set, kValues[N], "Global", "Type_UserDefined"};
    choices[N + 1] = {set, kValues[N + 1], "Global", "Type_Notdefined"};
    return choices;
}

// The parameters that equipment, devices and panels declare alike.
namespace CommonParameter {

namespace Type = RVParameterType;

inline constexpr Parameter kClass{SharedParam::kClass, "Global", "param_Class", "", Type::kClass};
inline constexpr Parameter kUID{SharedParam::kUID, "Global", "param_UID", "-1", Type::kInteger};
inline constexpr Parameter kName{SharedParam::kName, "Global", "param_Name", "", Type::kShownText};
inline constexpr Parameter kDescription{SharedParam::kDescription, "Global", "param_Description", "", Type::kShownText};
// The sub-type (set 129), by default `defaultValue`.
consteval Parameter SubType(const char* defaultValue) {
    return {SharedParam::kType, "Global", "param_Type", defaultValue, Type::kPopup, ToCode(ChoiceSet::kType)};
}
inline constexpr Parameter kCustomType{SharedParam::kCustomType, "Global", "param_Type", "", Type::kShownText};
inline constexpr Parameter kSymbolAlignment{
    SharedParam::kSymbolVAlign, "Global", "param_VAlign", "1", Type::kPopup, kAlignmentSet};
inline constexpr Parameter kShowConnectors{SharedParam::kShowConnectors, "Global", "param_ShowConnectors", "1",
                                           Type::kBoolean};
inline constexpr Parameter kUnassignedConnectors{SharedParam::kNumUnassignedConnectors, "Global",
                                                 "param_UnassignedConnectors", "0", Type::kInteger};
inline constexpr Parameter kVersion{SharedParam::kVersion, "Global", "param_DoNotChange", "2023.04.01", Type::kText};

}  // namespace CommonParameter

}  // namespace Norvaskel::ParameterTables
