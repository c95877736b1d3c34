#pragma once
#include "electrical/devices/ElectricalDeviceExtension.h"

namespace Norvaskel {

class OtherElectricalDevice_EventSink final : public DeviceEventSink<11> {
public:
    using DeviceEventSink::DeviceEventSink;
};
class CProviderSelectSimilar_OtherDevice final : public DeviceSelectSimilar<11> {};
class CProviderShapePane_OtherDevice final : public DevicePane<11> {};

// Parametric object "NK_OtherElectricalDevice".
class OtherElectricalDevice
    : public ElectricalDeviceExtension<OtherElectricalDevice_EventSink, CProviderSelectSimilar_OtherDevice,
                                       CProviderShapePane_OtherDevice> {
public:
    static constexpr RVGUID kID = RVGUID::Parse("{17422C88-454B-4CB1-B8B0-540CB5612945}");

    explicit OtherElectricalDevice(HostCallback* callback)
        : ElectricalDeviceExtension(callback, "NK_OtherElectricalDevice", *DeviceTables(11)) {}
};

}  // namespace Norvaskel
