#pragma once
#include "electrical/devices/ElectricalDeviceExtension.h"

namespace Norvaskel {

class ElectricalFixture_EventSink final : public DeviceEventSink<1> {
public:
    using DeviceEventSink::DeviceEventSink;
};
class CProviderSelectSimilar_ElectricalFixture final : public DeviceSelectSimilar<1> {};
class CProviderShapePane_ElectricalFixture final : public DevicePane<1> {};

// Parametric object "NK_ElectricalFixture".
class ElectricalFixture
    : public ElectricalDeviceExtension<ElectricalFixture_EventSink, CProviderSelectSimilar_ElectricalFixture,
                                       CProviderShapePane_ElectricalFixture> {
public:
    static constexpr RVGUID kID = RVGUID::Parse("{B031CCB3-2DD6-482E-800E-808C2D41A4F9}");

    explicit ElectricalFixture(HostCallback* callback)
        : ElectricalDeviceExtension(callback, "NK_ElectricalFixture", *DeviceTables(1)) {}
};

}  // namespace Norvaskel
