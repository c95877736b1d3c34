#include "electrical/devices/DeviceParameters.h"

#include <array>
#include <cstddef>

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
    bool typedOnly;  // not on the generic electrical device
};

// The device's sub-type (set 129) has no choices on these objects.
constexpr Row kRows[] = {
    {"Class", "Global", "param_Class", "", Type::kClass, 0, false},
    {"Name", "Global", "param_Name", "", Type::kShownText, 0, false},
    {"Description", "Global", "param_Description", "", Type::kShownText, 0, true},
    {"UID", "Global", "param_UID", "-1", Type::kInteger, 0, false},
    {"Type", "Global", "param_Type", "5", Type::kPopup, ToCode(ChoiceSet::kType), true},
    {"ReferenceLevel", "Global", "param_ReferenceLevel", "-1", Type::kPopup, 0, false},
    {"Symbol_VAlign", "Global", "param_VAlign", "1", Type::kPopup, kAlignmentSet, false},
    {"CustomType", "Global", "param_Type", "", Type::kShownText, 0, false},
    {"__ShowConnectors", "Global", "param_ShowConnectors", "1", Type::kBoolean, 0, false},
    {"__ManageOperatingAreas", "Global", "param_ManageOperatingAreas", "1", Type::kBoolean, 0, false},
    {"ShowOperatingareas", "Global", "param_ShowOperatingAreas", "1", Type::kBoolean, 0, false},
    {"__ReloadConnectors", "Global", "param_Reload", "1", Type::kBoolean, 0, false},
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

constexpr auto kChoices = JoinChoiceSets(kAlignmentChoices);

constexpr auto kTypedParameters = SelectParameters<kRows, [](const Row&) { return true; }>();
constexpr auto kGenericParameters = SelectParameters<kRows, [](const Row& row) { return !row.typedOnly; }>();

// The switch keeps its kind beside its own type text and carries its number.
constexpr std::array<RVParameterEntry, 24> kSwitchParameters{{
    {"Class", "Global", "param_Class", "", "", Type::kClass, 0},
    {"Name", "Global", "param_Name", "", "", Type::kShownText, 0},
    {"Description", "Global", "param_Description", "", "", Type::kShownText, 0},
    {"UID", "Global", "param_UID", "-1", "-1", Type::kInteger, 0},
    {"Type", "Global", "param_Type", "10", "10", Type::kPopup, ToCode(ChoiceSet::kType)},
    {"CustomType", "Global", "param_Type", "", "", Type::kShownText, 0},
    {"ReferenceLevel", "Global", "param_ReferenceLevel", "-1", "-1", Type::kPopup, 0},
    {"Symbol_VAlign", "Global", "param_VAlign", "1", "1", Type::kPopup, kAlignmentSet},
    {"__ShowConnectors", "Global", "param_ShowConnectors", "1", "1", Type::kBoolean, 0},
    {"__ManageOperatingAreas", "Global", "param_ManageOperatingAreas", "1", "1", Type::kBoolean, 0},
    {"ShowOperatingareas", "Global", "param_ShowOperatingAreas", "1", "1", Type::kBoolean, 0},
    {"__ReloadConnectors", "Global", "param_Reload", "1", "1", Type::kBoolean, 0},
    {"SwitchID", "Global", "param_SwitchID", "-1", "-1", Type::kInteger, 0},
    {"Length", "Global", "param_Length", "0", "0", Type::kLength, 0},
    {"Width", "Global", "param_Width", "0", "0", Type::kLength, 0},
    {"Height", "Global", "param_Height", "0", "0", Type::kLength, 0},
    {"Symbol", "Global", "param_Primary", "", "", Type::kShownText, 0},
    {"SecondarySymbol", "Global", "param_Secondary", "", "", Type::kShownText, 0},
    {"Rotation", "Global", "param_Rotation", "0", "0", Type::kAngle, 0},
    {"ControlPoint01X", Type::kHostCaptionTable, "10", "0", "0", Type::kXCoordinate, 0},
    {"ControlPoint01Y", Type::kHostCaptionTable, "11", "0", "0", Type::kYCoordinate, 0},
    {"NumUnassignedConnectors", "Global", "param_UnassignedConnectors", "0", "0", Type::kInteger, 0},
    {"__Version", "Global", "param_DoNotChange", "2023.04.01", "2023.04.01", Type::kText, 0},
    {"", "", "", "", "", 0, 0},
}};

constexpr const char* kSwitchTable = "ElectricalDevices/ElectricalSwitch";
constexpr std::array<RVChoiceEntry, 11> kSwitchKinds{{
    {ToCode(ChoiceSet::kType), "0", kSwitchTable, "Type_Contactor"},
    {ToCode(ChoiceSet::kType), "1", kSwitchTable, "Type_DimmerSwitch"},
    {ToCode(ChoiceSet::kType), "2", kSwitchTable, "Type_EmergencyStop"},
    {ToCode(ChoiceSet::kType), "3", kSwitchTable, "Type_Keypad"},
    {ToCode(ChoiceSet::kType), "4", kSwitchTable, "Type_MomentarySwitch"},
    {ToCode(ChoiceSet::kType), "5", kSwitchTable, "Type_SelectorSwitch"},
    {ToCode(ChoiceSet::kType), "6", kSwitchTable, "Type_Starter"},
    {ToCode(ChoiceSet::kType), "7", kSwitchTable, "Type_SwitchDisconnector"},
    {ToCode(ChoiceSet::kType), "8", kSwitchTable, "Type_ToggleSwitch"},
    {ToCode(ChoiceSet::kType), "9", "Global", "Type_UserDefined"},
    {ToCode(ChoiceSet::kType), "10", "Global", "Type_Notdefined"},
}};
constexpr auto kSwitchChoices = JoinChoiceSets(kAlignmentChoices, kSwitchKinds);

struct Device {
    int32_t code;
    RVParametricDefinition definition;
};

constexpr RVParametricDefinition Definition(const char* table) {
    return {table, "localized_name", RVObjectKind::kOther, {1, 1, 0, 0, 0, 0}};
}

constexpr Device kDevices[] = {
    {1, Definition("ElectricalDevices/ElectricalFixture")},
    {2, Definition("ElectricalDevices/LightingFixture")},
    {5, Definition("ElectricalDevices/CommunicationDevice")},
    {6, Definition("ElectricalDevices/DataDevice")},
    {7, Definition("ElectricalDevices/FireAlarmDevice")},
    {8, Definition("ElectricalDevices/NurseCallDevice")},
    {9, Definition("ElectricalDevices/SecurityDevice")},
    {10, Definition("ElectricalDevices/TelephoneDevice")},
    {11, Definition("ElectricalDevices/OtherElectricalDevice")},
    {15, Definition("ElectricalDevices/JunctionBox")},
    {16, Definition("ElectricalDevices/DataSwitch")},
    {17, {"ElectricalDevices/ElectricalDevice", "localized_name", RVObjectKind::kOther, {1, 1, 1, 1, 1, 1}}},
};
constexpr int32_t kGeneric = 17;
constexpr int32_t kSwitch = 3;

template <std::size_t... I>
constexpr auto TablesOf(std::index_sequence<I...> /*unused*/) {
    return std::array<RVParametricTables, sizeof...(I)>{
        {{&kDevices[I].definition, kDevices[I].code == kGeneric ? kGenericParameters.data() : kTypedParameters.data(),
          kChoices.data()}...}};
}
constexpr auto kTables = TablesOf(std::make_index_sequence<std::size(kDevices)>());

constexpr RVParametricDefinition kSwitchDefinition = Definition(kSwitchTable);
constexpr RVParametricTables kSwitchTables{&kSwitchDefinition, kSwitchParameters.data(), kSwitchChoices.data()};

}  // namespace

const RVParametricTables* DeviceTables(int32_t deviceType) {
    if (deviceType == kSwitch) return &kSwitchTables;
    for (std::size_t i = 0; i < std::size(kDevices); ++i)
        if (kDevices[i].code == deviceType) return &kTables.at(i);
    return nullptr;
}

}  // namespace Norvaskel
