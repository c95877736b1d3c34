#include "electrical/panels/PanelParameters.h"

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
using ParameterTables::SelectParameters;

struct Row {
    const char* name;
    const char* stringTable;
    const char* key;
    const char* defaultValue;
    int32_t type;
    int16_t choiceSet;
    bool powerOnly;  // branch panels and switchboards, not data panels
};

constexpr Row kRows[] = {
    {"Class", "Global", "param_Class", "", Type::kClass, 0, false},
    {"UID", "Global", "param_UID", "-1", Type::kInteger, 0, false},
    {"Type", "Global", "param_Type", "5", Type::kPopup, ToCode(ChoiceSet::kType), false},
    {"ReferenceLevel", "Global", "param_ReferenceLevel", "-1", Type::kPopup, 0, false},
    {"Symbol_VAlign", "Global", "param_VAlign", "1", Type::kPopup, kAlignmentSet, false},
    {"CustomType", "Global", "param_Type", "", Type::kShownText, 0, false},
    {"__ShowConnectors", "Global", "param_ShowConnectors", "1", Type::kBoolean, 0, false},
    {"__ManageOperatingAreas", "Global", "param_ManageOperatingAreas", "1", Type::kBoolean, 0, false},
    {"ShowOperatingareas", "Global", "param_ShowOperatingAreas", "1", Type::kBoolean, 0, false},
    {"__ReloadConnectors", "Global", "param_Reload", "1", Type::kBoolean, 0, false},
    {"PanelID", "Global", "param_PanelID", "-1", Type::kInteger, 0, false},
    {"LimitCircuits", "Global", "param_LimitCircuits", "0", Type::kBoolean, 0, false},
    {"MaxCircuits", "Global", "param_MaxCircuits", "1", Type::kInteger, 0, false},
    {"PanelName", "Global", "param_Name", "", Type::kShownText, 0, false},
    {"Description", "Global", "param_Description", "", Type::kShownText, 0, false},
    {"DistributionSystem", "MEPSettings", "DistributionSystem", "-1", Type::kPopup, 0, true},
    {"Length", "Global", "param_Length", "0", Type::kLength, 0, false},
    {"Width", "Global", "param_Width", "0", Type::kLength, 0, false},
    {"Height", "Global", "param_Height", "0", Type::kLength, 0, false},
    {"Symbol", "Global", "param_Primary", "", Type::kShownText, 0, false},
    {"SecondarySymbol", "Global", "param_Secondary", "", Type::kShownText, 0, false},
    {"Rotation", "Global", "param_Rotation", "0", Type::kAngle, 0, false},
    // The code that reads the control point takes Y from the field after X.
    {"ControlPoint01X", Type::kHostCaptionTable, "10", "0", Type::kXCoordinate, 0, false},
    {"ControlPoint01Y", Type::kHostCaptionTable, "11", "0", Type::kYCoordinate, 0, false},
    {"NumUnassignedConnectors", "Global", "param_UnassignedConnectors", "0", Type::kInteger, 0, false},
    {"__Version", "Global", "param_DoNotChange", "2023.04.01", Type::kText, 0, false},
};

// Set 129, the panels' sub-type, has no choices.
constexpr auto kChoices = JoinChoiceSets(kAlignmentChoices);

constexpr RVParametricDefinition Definition(const char* table) {
    return {table, "localized_name", RVObjectKind::kOther, {1, 1, 0, 0, 0, 0}};
}

constexpr RVParametricDefinition kBranchPanelDefinition = Definition("ElectricalDevices/BranchPanel");
constexpr RVParametricDefinition kSwitchBoardDefinition = Definition("ElectricalDevices/SwitchBoard");
constexpr RVParametricDefinition kDataPanelDefinition = Definition("ElectricalDevices/DataPanel");

constexpr auto kPowerPanelParameters = SelectParameters<kRows, [](const Row&) { return true; }>();
constexpr auto kDataPanelParameters = SelectParameters<kRows, [](const Row& row) { return !row.powerOnly; }>();

constexpr RVParametricTables kBranchPanelTables{&kBranchPanelDefinition, kPowerPanelParameters.data(), kChoices.data()};
constexpr RVParametricTables kSwitchBoardTables{&kSwitchBoardDefinition, kPowerPanelParameters.data(), kChoices.data()};
constexpr RVParametricTables kDataPanelTables{&kDataPanelDefinition, kDataPanelParameters.data(), kChoices.data()};

}  // namespace

const RVParametricTables& BranchPanelTables() { return kBranchPanelTables; }
const RVParametricTables& SwitchBoardTables() { return kSwitchBoardTables; }
const RVParametricTables& DataPanelTables() { return kDataPanelTables; }

}  // namespace Norvaskel
