#pragma once
#include "electrical/devices/ElectricalDeviceExtension.h"

namespace Norvaskel {

class NurseCallDevice_EventSink final : public DeviceEventSink<8> {
public:
    using DeviceEventSink::DeviceEventSink;
};
class CProviderSelectSimilar_NurseCallDevice final : public DeviceSelectSimilar<8> {};
class CProviderShapePane_NurseCallDevice final : public DevicePane<8> {};

// Parametric object "NK_NurseCallDevice".
class NurseCallDevice
    : public ElectricalDeviceExtension<NurseCallDevice_EventSink, CProviderSelectSimilar_NurseCallDevice,
                                       CProviderShapePane_NurseCallDevice> {
public:
    static constexpr RVGUID kID = RVGUID::Parse("{512D8527-3E7F-445F-96DC-5EDAAA7D627A}");

    explicit NurseCallDevice(HostCallback* callback)
        : ElectricalDeviceExtension(callback, "NK_NurseCallDevice", *DeviceTables(8)) {}
};

}  // namespace Norvaskel
