#include "core/records/ElectricalDeviceTypes.h"

#include "rvfc/RVParametricObj.h"

namespace Norvaskel {
namespace {

struct DeviceType {
    const char* universalName;
    const char* toolName;
};

// Indexed by the device type code less one.
constexpr DeviceType kDeviceTypes[] = {
    {"NK_ElectricalFixture", "tz_ElectricalFixture Tool"},
    {"NK_LightingFixture", "tz_LightingFixture Tool"},
    {"NK_ElectricalSwitch", "tz_ElectricalSwitch Tool"},
    {"NK_CircuitBreaker", "tz_CircuitBreaker Tool"},
    {"NK_CommunicationDevice", "tz_CommunicationDevice Tool"},
    {"NK_DataDevice", "tz_DataDevice Tool"},
    {"NK_FireAlarmDevice", "tz_FireAlarmDevice Tool"},
    {"NK_NurseCallDevice", "tz_NurseCallDevice Tool"},
    {"NK_SecurityDevice", "tz_SecurityDevice Tool"},
    {"NK_TelephoneDevice", "tz_TelephoneDevice Tool"},
    {"NK_OtherElectricalDevice", "tz_OtherElectricalDevice Tool"},
    {"NK_BranchPanel", "tz_BranchPanel Tool"},
    {"NK_SwitchBoard", "tz_SwitchBoard Tool"},
    {"NK_DataPanel", "tz_DataPanel Tool"},
    {"NK_Junctionbox", "tz_Junctionbox Tool"},
    {"NK_DataSwitch", "tz_DataSwitch Tool"},
    {"NK_ElectricalDevice", "tz_ElectricalDevice Tool"},
};
constexpr int32_t kTypeCount = static_cast<int32_t>(std::size(kDeviceTypes));

}  // namespace

int32_t GetElectricalDeviceTypeByName(const TXString& universalName) {
    for (int32_t i = 0; i < kTypeCount; ++i)
        if (universalName == kDeviceTypes[i].universalName) return i + 1;
    return 0;
}

int32_t GetElectricalDeviceType(RVHandle object) {
    const RVFC::RVObjects::RVParametricObj parametric(object);
    if (!parametric) return 0;
    // The host matches the names of objects without regard to case.
    const TXString name = parametric.GetFormatName();
    for (int32_t i = 0; i < kTypeCount; ++i)
        if (name.EqualNoCase(kDeviceTypes[i].universalName)) return i + 1;
    return 0;
}

TXString GetElectricalDeviceToolName(int32_t deviceType) {
    return deviceType >= 1 && deviceType <= kTypeCount ? kDeviceTypes[deviceType - 1].toolName : "";
}

TXString GetElectricalDeviceObjectName(int32_t deviceType) {
    return deviceType >= 1 && deviceType <= kTypeCount ? kDeviceTypes[deviceType - 1].universalName : "";
}

}  // namespace Norvaskel
