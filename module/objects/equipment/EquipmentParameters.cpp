#include "objects/equipment/EquipmentParameters.h"

#include <array>
#include <cstddef>
#include <cstdint>

#include "shared/ParameterTables.h"

namespace Norvaskel {
namespace {

namespace Type = RVParameterType;
using ParameterTables::JoinChoiceSets;
using ParameterTables::kAlignmentChoices;
using ParameterTables::kAlignmentSet;
using ParameterTables::kShapeChoices;
using ParameterTables::SelectParameters;

// The object types a parameter belongs to.
enum Types : uint8_t {
    kDuctAccessory = 1,
    kPipeAccessory = 2,
    kMechanical = 4,
    kFixture = 8,
    kTerminal = 16,
    kAll = 31,
};

struct Row {
    const char* name;
    const char* stringTable;
    const char* key;
    const char* defaultValue;
    int32_t type;
    int16_t choiceSet;
    uint8_t types;
};

constexpr Row kRows[] = {
    {"Class", "Global", "param_Class", "", Type::kClass, 0, kAll},
    {"UID", "Global", "param_UID", "-1", Type::kInteger, 0, kAll},
    {"Name", "Global", "param_Name", "", Type::kShownText, 0, kAll},
    {"Description", "Global", "param_Description", "", Type::kShownText, 0, kAll},
    {"Type", "Global", "param_Type", "11", Type::kPopup, ToCode(ChoiceSet::kType), kFixture},
    {"Type", "Global", "param_Type", "5", Type::kPopup, ToCode(ChoiceSet::kType), kTerminal},
    {"CustomType", "Global", "param_Type", "", Type::kShownText, 0, kMechanical | kFixture | kTerminal},
    {"AirFlowType", "Global", "param_AirFlowType", "", Type::kText, 0, kTerminal},
    {"Symbol_VAlign", "Global", "param_VAlign", "1", Type::kPopup, kAlignmentSet, kAll},
    {"__ShowConnectors", "Global", "param_ShowConnectors", "1", Type::kBoolean, 0, kAll},
    {"__ReloadConnectors", "Global", "param_Reload", "0", Type::kBoolean, 0, kAll},
    {"Symbol", "Rerurevidez/Strings/4501 Localized Object Names.rvstrings", "16", "", Type::kText, 0, kAll},
    {"Flow", "Global", "param_Flow", "0", Type::kReal, 0, kAll},
    {"DuctGroupID", "Global", "param_DoNotChange", "", Type::kShownText, 0, kMechanical},
    {"NumUnassignedConnectors", "Global", "param_UnassignedConnectors", "0", Type::kInteger, 0, kAll},
    {"Arrow_Left", "Global", "param_Arrow_Left", "false", Type::kBoolean, 0, kTerminal},
    {"Arrow_Top", "Global", "param_Arrow_Top", "false", Type::kBoolean, 0, kTerminal},
    {"Arrow_Bottom", "Global", "param_Arrow_Bottom", "false", Type::kBoolean, 0, kTerminal},
    {"Arrow_Right", "Global", "param_Arrow_Right", "false", Type::kBoolean, 0, kTerminal},
    {"Arrow_Offset", "Global", "param_Offset", "350", Type::kLength, 0, kTerminal},
    {"Arrow_Length", "Global", "param_Length", "250", Type::kLength, 0, kTerminal},
    {"__Version", "Global", "param_DoNotChange", "2023.04.01", Type::kText, 0, kAll},
};

constexpr const char* kFixtureTable = "Accessories/PlumbingFixture";
constexpr std::array<RVChoiceEntry, 12> kFixtureTypes{{
    {ToCode(ChoiceSet::kType), "0", kFixtureTable, "Type_Bath"},
    {ToCode(ChoiceSet::kType), "1", kFixtureTable, "Type_Bidet"},
    {ToCode(ChoiceSet::kType), "2", kFixtureTable, "Type_Cistern"},
    {ToCode(ChoiceSet::kType), "3", kFixtureTable, "Type_SanitaryFountain"},
    {ToCode(ChoiceSet::kType), "4", kFixtureTable, "Type_Shower"},
    {ToCode(ChoiceSet::kType), "5", kFixtureTable, "Type_Sink"},
    {ToCode(ChoiceSet::kType), "6", kFixtureTable, "Type_ToiletPan"},
    {ToCode(ChoiceSet::kType), "7", kFixtureTable, "Type_Urinal"},
    {ToCode(ChoiceSet::kType), "8", kFixtureTable, "Type_WCSeat"},
    {ToCode(ChoiceSet::kType), "9", kFixtureTable, "Type_WashHandBasin"},
    {ToCode(ChoiceSet::kType), "10", "Global", "Type_UserDefined"},
    {ToCode(ChoiceSet::kType), "11", "Global", "Type_Notdefined"},
}};
constexpr std::array<RVChoiceEntry, 6> kTerminalTypes{{
    {ToCode(ChoiceSet::kType), "0", "DuctAirTerminal", "Type_Grille"},
    {ToCode(ChoiceSet::kType), "1", "DuctAirTerminal", "Type_Register"},
    {ToCode(ChoiceSet::kType), "2", "DuctAirTerminal", "Type_Diffuser"},
    {ToCode(ChoiceSet::kType), "3", "DuctAirTerminal", "Type_Louvre"},
    {ToCode(ChoiceSet::kType), "4", "Global", "Type_UserDefined"},
    {ToCode(ChoiceSet::kType), "5", "Global", "Type_Notdefined"},
}};

template <uint8_t type>
constexpr auto ParametersOf() {
    return SelectParameters<kRows, [](const Row& row) { return (row.types & type) != 0; }>();
}

constexpr auto kPlainChoices = JoinChoiceSets(kShapeChoices, kAlignmentChoices);
constexpr auto kFixtureChoices = JoinChoiceSets(kShapeChoices, kFixtureTypes, kAlignmentChoices);
constexpr auto kTerminalChoices = JoinChoiceSets(kShapeChoices, kTerminalTypes, kAlignmentChoices);

constexpr RVParametricDefinition Definition(const char* table) {
    return {table, "localized_name", RVObjectKind::kOther, {1, 1, 0, 0, 0, 0}};
}

constexpr RVParametricDefinition kDuctAccessoryDefinition = Definition("Accessories/DuctAccessory");
constexpr RVParametricDefinition kPipeAccessoryDefinition = Definition("Accessories/PipeAccessory");
constexpr RVParametricDefinition kMechanicalDefinition = Definition("Accessories/MechanicalEquipment");
constexpr RVParametricDefinition kFixtureDefinition = Definition("Accessories/PlumbingFixture");
constexpr RVParametricDefinition kTerminalDefinition = Definition("DuctAirTerminal");

constexpr auto kDuctAccessoryParameters = ParametersOf<kDuctAccessory>();
constexpr auto kPipeAccessoryParameters = ParametersOf<kPipeAccessory>();
constexpr auto kMechanicalParameters = ParametersOf<kMechanical>();
constexpr auto kFixtureParameters = ParametersOf<kFixture>();
constexpr auto kTerminalParameters = ParametersOf<kTerminal>();

constexpr RVParametricTables kDuctAccessoryTables{&kDuctAccessoryDefinition, kDuctAccessoryParameters.data(),
                                                  kPlainChoices.data()};
constexpr RVParametricTables kPipeAccessoryTables{&kPipeAccessoryDefinition, kPipeAccessoryParameters.data(),
                                                  kPlainChoices.data()};
constexpr RVParametricTables kMechanicalTables{&kMechanicalDefinition, kMechanicalParameters.data(),
                                               kPlainChoices.data()};
constexpr RVParametricTables kFixtureTables{&kFixtureDefinition, kFixtureParameters.data(), kFixtureChoices.data()};
constexpr RVParametricTables kTerminalTables{&kTerminalDefinition, kTerminalParameters.data(), kTerminalChoices.data()};

}  // namespace

const RVParametricTables& DuctAccessoryTables() { return kDuctAccessoryTables; }
const RVParametricTables& PipeAccessoryTables() { return kPipeAccessoryTables; }
const RVParametricTables& MechanicalEquipmentTables() { return kMechanicalTables; }
const RVParametricTables& PlumbingFixtureTables() { return kFixtureTables; }
const RVParametricTables& AirTerminalTables() { return kTerminalTables; }

}  // namespace Norvaskel
