#pragma once
#include "electrical/devices/ElectricalDeviceExtension.h"

namespace Norvaskel {

class FireAlarmDevice_EventSink final : public DeviceEventSink<7> {
public:
    using DeviceEventSink::DeviceEventSink;
};
class CProviderSelectSimilar_FireAlarmDevice final : public DeviceSelectSimilar<7> {};
class CProviderShapePane_FireAlarmDevice final : public DevicePane<7> {};

// Parametric object "NK_FireAlarmDevice".
class FireAlarmDevice
    : public ElectricalDeviceExtension<FireAlarmDevice_EventSink, CProviderSelectSimilar_FireAlarmDevice,
                                       CProviderShapePane_FireAlarmDevice> {
public:
    static constexpr RVGUID kID = RVGUID::Parse("{4AE7A9AB-0D39-4DFA-8BB0-2DBD9F672585}");

    explicit FireAlarmDevice(HostCallback* callback)
        : ElectricalDeviceExtension(callback, "NK_FireAlarmDevice", *DeviceTables(7)) {}
};

}  // namespace Norvaskel
