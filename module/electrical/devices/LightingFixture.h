#pragma once
#include "electrical/devices/ElectricalDeviceExtension.h"

namespace Norvaskel {

class LightingFixture_EventSink final : public DeviceEventSink<2> {
public:
    using DeviceEventSink::DeviceEventSink;
};
class CProviderSelectSimilar_LightingFixture final : public DeviceSelectSimilar<2> {};
class CProviderShapePane_LightingFixture final : public DevicePane<2> {};

// Parametric object "NK_LightingFixture".
class LightingFixture
    : public ElectricalDeviceExtension<LightingFixture_EventSink, CProviderSelectSimilar_LightingFixture,
                                       CProviderShapePane_LightingFixture> {
public:
    static constexpr RVGUID kID = RVGUID::Parse("{47FDF016-881E-4B6A-AE2D-44556DC43DF2}");

    explicit LightingFixture(HostCallback* callback)
        : ElectricalDeviceExtension(callback, "NK_LightingFixture", *DeviceTables(2)) {}
};

}  // namespace Norvaskel
