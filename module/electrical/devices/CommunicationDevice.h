#pragma once
#include "electrical/devices/ElectricalDeviceExtension.h"

namespace Norvaskel {

class CommunicationDevice_EventSink final : public DeviceEventSink<5> {
public:
    using DeviceEventSink::DeviceEventSink;
};
class CProviderSelectSimilar_CommunicationDevice final : public DeviceSelectSimilar<5> {};
class CProviderShapePane_CommunicationDevice final : public DevicePane<5> {};

// Parametric object "NK_CommunicationDevice".
class CommunicationDevice
    : public ElectricalDeviceExtension<CommunicationDevice_EventSink, CProviderSelectSimilar_CommunicationDevice,
                                       CProviderShapePane_CommunicationDevice> {
public:
    static constexpr RVGUID kID = RVGUID::Parse("{7D7145A7-E5B1-4D81-923B-84342AE06DAB}");

    explicit CommunicationDevice(HostCallback* callback)
        : ElectricalDeviceExtension(callback, "NK_CommunicationDevice", *DeviceTables(5)) {}
};

}  // namespace Norvaskel
