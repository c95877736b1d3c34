#pragma once
#include "electrical/devices/ElectricalDeviceExtension.h"

namespace Norvaskel {

class CProviderShapePane_ElectricalDevice final : public DevicePane<17> {};

}  // namespace Norvaskel

namespace MEP::Electrical {

class CProviderSelectSimilar_ElectricalDevice final : public Norvaskel::DeviceSelectSimilar<17> {};

// Parametric object "NK_ElectricalDevice".
class ElectricalDevice
    : public Norvaskel::ElectricalDeviceExtension<ElectricalDevice_EventSink, CProviderSelectSimilar_ElectricalDevice,
                                                  Norvaskel::CProviderShapePane_ElectricalDevice> {
public:
    static constexpr RVGUID kID = RVGUID::Parse("{5C9BCBF1-B716-42DF-B1E6-E6FAC7766C21}");

    explicit ElectricalDevice(HostCallback* callback)
        : ElectricalDeviceExtension(callback, "NK_ElectricalDevice", *Norvaskel::DeviceTables(17)) {}
};

}  // namespace MEP::Electrical
