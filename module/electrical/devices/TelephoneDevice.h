#pragma once
#include "electrical/devices/ElectricalDeviceExtension.h"

namespace Norvaskel {

class TelephoneDevice_EventSink final : public DeviceEventSink<10> {
public:
    using DeviceEventSink::DeviceEventSink;
};
class CProviderSelectSimilar_TelephoneDevice final : public DeviceSelectSimilar<10> {};
class CProviderShapePane_TelephoneDevice final : public DevicePane<10> {};

// Parametric object "NK_TelephoneDevice".
class TelephoneDevice
    : public ElectricalDeviceExtension<TelephoneDevice_EventSink, CProviderSelectSimilar_TelephoneDevice,
                                       CProviderShapePane_TelephoneDevice> {
public:
    static constexpr RVGUID kID = RVGUID::Parse("{F06C5CF6-BEB9-4D67-AC01-F1745077F373}");

    explicit TelephoneDevice(HostCallback* callback)
        : ElectricalDeviceExtension(callback, "NK_TelephoneDevice", *DeviceTables(10)) {}
};

}  // namespace Norvaskel
