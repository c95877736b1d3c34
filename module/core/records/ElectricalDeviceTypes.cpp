/*
 * Maps electrical device types to the universal names of their objects and tools through one
 * compile-time table, built from the device kinds' own declarations. Each lookup, whether by type,
 * by name or by object, scans that table in order and returns the first matching row. A lookup
 * with no match gives none, or an empty name.
 */
#include "core/records/ElectricalDeviceTypes.h"

#include <array>

#include "core/records/ComponentCodes.h"
#include "rvfc/RVParametricObj.h"
#include "rvfc/SDKLayer.h"

namespace Norvaskel {
namespace {

// One table row, holding a device type with its object's and its tool's universal names, taken as
// they stand from the kind.
struct DeviceType {
    ElectricalDeviceType type;
    const char* universalName;
    const char* toolName;
};

// Expands one row per kind in the order the kinds are listed, so the table order is the template
// argument order.
template <class... Kind>
constexpr std::array<DeviceType, sizeof...(Kind)> DeviceTypesOf() {
    return {{{Kind::kDeviceType, Kind::kName, Kind::Tool::kName}...}};
}

// One row per device type, in the order of their numbers.
constexpr auto kDeviceTypes =
    DeviceTypesOf<Kinds::ElectricalFixture, Kinds::LightingFixture, Kinds::ElectricalSwitch, Kinds::CircuitBreaker,
                  Kinds::CommunicationDevice, Kinds::DataDevice, Kinds::FireAlarmDevice, Kinds::NurseCallDevice,
                  Kinds::SecurityDevice, Kinds::TelephoneDevice, Kinds::OtherElectricalDevice, Kinds::BranchPanel,
                  Kinds::SwitchBoard, Kinds::DataPanel, Kinds::JunctionBox, Kinds::DataSwitch,
                  Kinds::ElectricalDevice>();

// Row i must hold code i + 1, so the table runs from code 1 with no gaps or reordering; a kind
// added out of place fails to compile.
constexpr bool InTypeOrder() {
    for (std::size_t i = 0; i < kDeviceTypes.size(); ++i)
        if (ToCode(kDeviceTypes.at(i).type) != static_cast<int32_t>(i) + 1) return false;
    return true;
}
static_assert(InTypeOrder());

// A linear scan over the rows, returning null for a type that has no row.
const DeviceType* Find(ElectricalDeviceType type) {
    for (const DeviceType& row : kDeviceTypes)
        if (row.type == type) return &row;
    return nullptr;
}

}  // namespace

ElectricalDeviceType GetElectricalDeviceTypeByName(const TXString& universalName) {
    // An exact, case-sensitive comparison, unlike the object lookup below.
    for (const DeviceType& row : kDeviceTypes)
        if (universalName == row.universalName) return row.type;
    return ElectricalDeviceType::kNone;
}

ElectricalDeviceType GetElectricalDeviceType(RVHandle object) {
    // The type code is checked before the wrapper is built, so only parametric objects are asked
    // for a format name.
    if (!object || gSDK->GetObjectTypeCode(object) != RVObjectType::kParametric) return ElectricalDeviceType::kNone;
    const RVFC::RVObjects::RVParametricObj parametric(object);
    // The host matches the names of objects without regard to case.
    const TXString name = parametric.GetFormatName();
    for (const DeviceType& row : kDeviceTypes)
        if (name.EqualNoCase(row.universalName)) return row.type;
    return ElectricalDeviceType::kNone;
}

TXString GetElectricalDeviceToolName(ElectricalDeviceType deviceType) {
    const DeviceType* row = Find(deviceType);
    return row ? row->toolName : "";
}

TXString GetElectricalDeviceObjectName(ElectricalDeviceType deviceType) {
    const DeviceType* row = Find(deviceType);
    return row ? row->universalName : "";
}

// Copies the types in row order, so the result follows the numbering that the static_assert
// enforces.
std::vector<ElectricalDeviceType> GetElectricalDeviceTypes() {
    std::vector<ElectricalDeviceType> types;
    types.reserve(std::size(kDeviceTypes));
    for (const DeviceType& row : kDeviceTypes) types.push_back(row.type);
    return types;
}

}  // namespace Norvaskel
