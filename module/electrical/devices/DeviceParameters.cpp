/*
 * Builds, at compile time, the declaration tables of the electrical devices other than the panels,
 * and looks them up by device type. One row list marks each parameter with a bitmask of the tables
 * that hold it. ParametersOf filters that list into the typed, generic and switch parameter lists,
 * keeping the row order. DeviceTables returns pointers into these static arrays, so callers own
 * nothing.
 */
#include "electrical/devices/DeviceParameters.h"

#include <array>
#include <cstddef>

#include "electrical/ElectricalDeviceParameters.h"
#include "model/electrical/DeviceParams.h"
#include "shared/ParameterRows.h"
#include "shared/ParameterTables.h"

namespace Norvaskel {
namespace {

using namespace ElectricalDeviceParameters;

// The tables a parameter belongs to: the generic electrical device's, the
// typed devices' and the switch's.
enum Tables : uint32_t { kGenericTable = 1, kTypedTable = 2, kSwitchTable = 4, kAll = 7 };

// The switch keeps its kind beside its own type text and carries its number.
constexpr Parameter kSwitchType = SubType("10");
constexpr Parameter kSwitchID{DeviceParam::kSwitchID, "Global", "param_SwitchID", "-1", Type::kInteger};

// The typed devices' sub-type (set 129) has no choices.
constexpr auto kRows =
    JoinRows(Rows(kClass, kAll), Rows(kName, kAll), Rows(kDescription, kTypedTable | kSwitchTable), Rows(kUID, kAll),
             Rows(kType, kTypedTable), Rows(kSwitchType, kSwitchTable), Rows(kCustomType, kSwitchTable),
             Rows(kReferenceLevel, kAll), Rows(kSymbolAlignment, kAll), Rows(kCustomType, kGenericTable | kTypedTable),
             Rows(kConnectors, kAll), Rows(kSwitchID, kSwitchTable), Rows(kBody, kAll));

// Only the alignment choice set, shared by every entry of kDevices; the switch's choices are built
// apart in kSwitchChoices.
constexpr auto kChoices = JoinChoiceSets(kAlignmentChoices);

// Each list keeps the rows of kRows whose mask has its bit. For example, kCustomType appears twice
// in kRows, once for the switch and once for generic and typed, so each table gets it once, but
// the switch gets it at a different position.
constexpr auto kTypedParameters = ParametersOf<kRows, kTypedTable>();
constexpr auto kGenericParameters = ParametersOf<kRows, kGenericTable>();
constexpr auto kSwitchParameters = ParametersOf<kRows, kSwitchTable>();

constexpr const char* kSwitchStrings = "ElectricalDevices/ElectricalSwitch";
constexpr const char* kSwitchKinds[] = {
    "Type_Contactor",      "Type_DimmerSwitch", "Type_EmergencyStop",      "Type_Keypad",       "Type_MomentarySwitch",
    "Type_SelectorSwitch", "Type_Starter",      "Type_SwitchDisconnector", "Type_ToggleSwitch",
};
constexpr auto kSwitchChoices = JoinChoiceSets(kAlignmentChoices, SubTypeChoices(kSwitchStrings, kSwitchKinds));

struct Device {
    ElectricalDeviceType type;
    RVParametricDefinition definition;
};

// Panels, the switch and the circuit breaker have no entry here. kGeneric is the one entry whose
// definition is spelled out rather than built by SymbolObjectDefinition.
constexpr Device kDevices[] = {
    {ElectricalDeviceType::kFixture, SymbolObjectDefinition("ElectricalDevices/ElectricalFixture")},
    {ElectricalDeviceType::kLightingFixture, SymbolObjectDefinition("ElectricalDevices/LightingFixture")},
    {ElectricalDeviceType::kCommunication, SymbolObjectDefinition("ElectricalDevices/CommunicationDevice")},
    {ElectricalDeviceType::kData, SymbolObjectDefinition("ElectricalDevices/DataDevice")},
    {ElectricalDeviceType::kFireAlarm, SymbolObjectDefinition("ElectricalDevices/FireAlarmDevice")},
    {ElectricalDeviceType::kNurseCall, SymbolObjectDefinition("ElectricalDevices/NurseCallDevice")},
    {ElectricalDeviceType::kSecurity, SymbolObjectDefinition("ElectricalDevices/SecurityDevice")},
    {ElectricalDeviceType::kTelephone, SymbolObjectDefinition("ElectricalDevices/TelephoneDevice")},
    {ElectricalDeviceType::kOther, SymbolObjectDefinition("ElectricalDevices/OtherElectricalDevice")},
    {ElectricalDeviceType::kJunctionBox, SymbolObjectDefinition("ElectricalDevices/JunctionBox")},
    {ElectricalDeviceType::kDataSwitch, SymbolObjectDefinition("ElectricalDevices/DataSwitch")},
    {ElectricalDeviceType::kGeneric,
     {"ElectricalDevices/ElectricalDevice", "localized_name", RVObjectKind::kOther, {1, 1, 1, 1, 1, 1}}},
};

// Expands over each index of kDevices, pairing the entry's definition with the generic list for
// kGeneric and the typed list otherwise. kTables therefore has the same order and length as
// kDevices, which DeviceTables relies on when it uses one index for both.
template <std::size_t... I>
constexpr auto TablesOf(std::index_sequence<I...> /*unused*/) {
    return std::array<RVParametricTables, sizeof...(I)>{
        {{&kDevices[I].definition,
          kDevices[I].type == ElectricalDeviceType::kGeneric ? kGenericParameters.data() : kTypedParameters.data(),
          kChoices.data()}...}};
}
constexpr auto kTables = TablesOf(std::make_index_sequence<std::size(kDevices)>());

constexpr RVParametricDefinition kSwitchDefinition = SymbolObjectDefinition(kSwitchStrings);
constexpr RVParametricTables kSwitchTables{&kSwitchDefinition, kSwitchParameters.data(), kSwitchChoices.data()};

}  // namespace

// The switch is checked first because kDevices lacks it. Other types are found by a linear scan;
// any type without an entry gets null.
const RVParametricTables* DeviceTables(ElectricalDeviceType deviceType) {
    if (deviceType == ElectricalDeviceType::kSwitch) return &kSwitchTables;
    for (std::size_t i = 0; i < std::size(kDevices); ++i)
        if (kDevices[i].type == deviceType) return &kTables.at(i);
    return nullptr;
}

}  // namespace Norvaskel
