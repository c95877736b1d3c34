#pragma once
#include "electrical/devices/ElectricalDeviceExtension.h"

namespace Norvaskel {

class DataSwitch_EventSink final : public DeviceEventSink<16> {
public:
    using DeviceEventSink::DeviceEventSink;
};
class CProviderSelectSimilar_DataSwitch final : public DeviceSelectSimilar<16> {};
class CProviderShapePane_DataSwitch final : public DevicePane<16> {};

// Parametric object "NK_DataSwitch".
class DataSwitch : public ElectricalDeviceExtension<DataSwitch_EventSink, CProviderSelectSimilar_DataSwitch,
                                                    CProviderShapePane_DataSwitch> {
public:
    static constexpr RVGUID kID = RVGUID::Parse("{DB3FAEF7-C2AA-4894-8ED8-D695B69D8931}");

    explicit DataSwitch(HostCallback* callback)
        : ElectricalDeviceExtension(callback, "NK_DataSwitch", *DeviceTables(16)) {}
};

}  // namespace Norvaskel
