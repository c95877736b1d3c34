#pragma once
#include "electrical/devices/ElectricalDeviceExtension.h"
#include "electrical/panels/PanelParameters.h"

namespace Norvaskel {

class SwitchBoard_EventSink final : public DeviceEventSink<13> {
public:
    using DeviceEventSink::DeviceEventSink;
};
class CProviderSelectSimilar_SwitchBoard final : public DeviceSelectSimilar<13> {};
class CProviderShapePane_SwitchBoard final : public DevicePane<13> {};

// Parametric object "NK_SwitchBoard".
class SwitchBoard : public ElectricalDeviceExtension<SwitchBoard_EventSink, CProviderSelectSimilar_SwitchBoard,
                                                     CProviderShapePane_SwitchBoard> {
public:
    static constexpr RVGUID kID = RVGUID::Parse("{965E0380-6443-4C09-B165-1A5AA8899175}");

    explicit SwitchBoard(HostCallback* callback)
        : ElectricalDeviceExtension(callback, "NK_SwitchBoard", SwitchBoardTables()) {}
};

}  // namespace Norvaskel
