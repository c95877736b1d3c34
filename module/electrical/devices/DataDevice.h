#pragma once
#include "electrical/devices/ElectricalDeviceExtension.h"

namespace Norvaskel {

class DataDevice_EventSink final : public DeviceEventSink<6> {
public:
    using DeviceEventSink::DeviceEventSink;
};
class CProviderSelectSimilar_DataDevice final : public DeviceSelectSimilar<6> {};
class CProviderShapePane_DataDevice final : public DevicePane<6> {};

// Parametric object "NK_DataDevice".
class DataDevice : public ElectricalDeviceExtension<DataDevice_EventSink, CProviderSelectSimilar_DataDevice,
                                                    CProviderShapePane_DataDevice> {
public:
    static constexpr RVGUID kID = RVGUID::Parse("{7EA05158-9B28-4329-8624-664B26F4BF22}");

    explicit DataDevice(HostCallback* callback)
        : ElectricalDeviceExtension(callback, "NK_DataDevice", *DeviceTables(6)) {}
};

}  // namespace Norvaskel
