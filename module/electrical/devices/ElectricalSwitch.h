#pragma once
#include "electrical/devices/ElectricalDeviceExtension.h"

namespace Norvaskel {

class ElectricalSwitch_EventSink final : public DeviceEventSink<3> {
public:
    using DeviceEventSink::DeviceEventSink;
};
class CProviderSelectSimilar_ElectricalSwitch final : public DeviceSelectSimilar<3> {};
class CProviderShapePane_ElectricalSwitch final : public DevicePane<3> {};

// Parametric object "NK_ElectricalSwitch".
class ElectricalSwitch
    : public ElectricalDeviceExtension<ElectricalSwitch_EventSink, CProviderSelectSimilar_ElectricalSwitch,
                                       CProviderShapePane_ElectricalSwitch> {
public:
    static constexpr RVGUID kID = RVGUID::Parse("{8B350651-BE94-42D2-8001-4CF829FC26DF}");

    explicit ElectricalSwitch(HostCallback* callback)
        : ElectricalDeviceExtension(callback, "NK_ElectricalSwitch", *DeviceTables(3)) {}
};

}  // namespace Norvaskel
