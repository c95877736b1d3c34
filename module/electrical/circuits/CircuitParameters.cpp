#include "electrical/circuits/CircuitParameters.h"

#include <cstddef>
#include <cstdint>

#include "shared/ParameterTables.h"

namespace Norvaskel {
namespace {

namespace Type = RVParameterType;

// The choice sets of this type's table.
constexpr int16_t kCircuitTypeSet = 128;
constexpr int16_t kTextHAlignSet = 129;
constexpr int16_t kTextVAlignSet = 130;

constexpr RVParameterEntry Row(const char* name, const char* key, const char* defaultValue, int32_t type,
                               int16_t choiceSet = 0) {
    return {name, "Global", key, defaultValue, defaultValue, type, choiceSet};
}

constexpr RVParameterEntry kParameters[] = {
    Row("Class", "param_Class", "", Type::kClass),
    Row("UID", "param_UID", "-1", Type::kInteger),
    Row("Type", "param_Type", "0", Type::kPopup, kCircuitTypeSet),
    // Set 0: the module writes the level itself.
    Row("ReferenceLevel", "param_Height", "-1", Type::kPopup),
    Row("AutoAlignTag", "param_AutoAlignTag", "0", Type::kBoolean),
    Row("TagAlignment", "param_Alignment", "22", Type::kInteger),
    Row("TextHAlign", "param_HAlign", "2", Type::kPopup, kTextHAlignSet),
    Row("TextVAlign", "param_VAlign", "3", Type::kPopup, kTextVAlignSet),
    Row("SystemID", "param_SystemID", "-1", Type::kInteger),
    Row("RefreshControlpoints", "param_DoNotChange", "false", Type::kBoolean),
    Row("__Version", "param_DoNotChange", "2023.04.01", Type::kText),
    {"", "", "", "", "", 0, 0},
};
static_assert(CountParameters(kParameters) == 11);

template <std::size_t N>
constexpr std::array<RVChoiceEntry, N> AlignmentSet(int16_t set, const std::array<TextAlignmentChoice, N>& choices) {
    std::array<RVChoiceEntry, N> entries{};
    for (std::size_t i = 0; i < N; ++i)
        entries[i] = {set, choices[i].value, RVHostStrings::kObjectInfoPalette, choices[i].key};
    return entries;
}

constexpr std::array<RVChoiceEntry, 4> kCircuitTypeChoices{{
    {kCircuitTypeSet, "0", "MEPSettings", "CircuitType_Hidden"},
    {kCircuitTypeSet, "1", "MEPSettings", "CircuitType_Straight"},
    {kCircuitTypeSet, "2", "MEPSettings", "CircuitType_Squared"},
    {kCircuitTypeSet, "3", "MEPSettings", "CircuitType_Curved"},
}};

constexpr auto kChoices =
    ParameterTables::JoinChoiceSets(kCircuitTypeChoices, AlignmentSet(kTextHAlignSet, kTextHAlignChoices),
                                    AlignmentSet(kTextVAlignSet, kTextVAlignChoices));

constexpr RVParametricDefinition kDefinition{
    "ElectricalDevices/Circuit", "localized_name", RVObjectKind::kOther, {1, 1, 0, 0, 0, 0}};

constexpr RVParametricTables kTables{&kDefinition, kParameters, kChoices.data()};

}  // namespace

const RVParametricTables& ElectricalCircuitTables() { return kTables; }

}  // namespace Norvaskel
