#pragma once
#include "electrical/devices/ElectricalDeviceExtension.h"

namespace Norvaskel {

class SecurityDevice_EventSink final : public DeviceEventSink<9> {
public:
    using DeviceEventSink::DeviceEventSink;
};
class CProviderSelectSimilar_SecurityDevice final : public DeviceSelectSimilar<9> {};
class CProviderShapePane_SecurityDevice final : public DevicePane<9> {};

// Parametric object "NK_SecurityDevice".
class SecurityDevice : public ElectricalDeviceExtension<SecurityDevice_EventSink, CProviderSelectSimilar_SecurityDevice,
                                                        CProviderShapePane_SecurityDevice> {
public:
    static constexpr RVGUID kID = RVGUID::Parse("{71B98C3A-FF70-40AE-BB35-DF4A9D7B3C65}");

    explicit SecurityDevice(HostCallback* callback)
        : ElectricalDeviceExtension(callback, "NK_SecurityDevice", *DeviceTables(9)) {}
};

}  // namespace Norvaskel
