#pragma once
#include "electrical/devices/ElectricalDeviceExtension.h"

namespace Norvaskel {

class JunctionBox_EventSink final : public DeviceEventSink<15> {
public:
    using DeviceEventSink::DeviceEventSink;
};
class CProviderSelectSimilar_JunctionBox final : public DeviceSelectSimilar<15> {};
class CProviderShapePane_JunctionBox final : public DevicePane<15> {};

// Parametric object "NK_Junctionbox".
class JunctionBox : public ElectricalDeviceExtension<JunctionBox_EventSink, CProviderSelectSimilar_JunctionBox,
                                                     CProviderShapePane_JunctionBox> {
public:
    static constexpr RVGUID kID = RVGUID::Parse("{3EB47683-AB54-4DFF-A15A-4CE2A7183E97}");

    explicit JunctionBox(HostCallback* callback)
        : ElectricalDeviceExtension(callback, "NK_Junctionbox", *DeviceTables(15)) {}
};

}  // namespace Norvaskel
