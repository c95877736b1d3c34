#pragma once
#include "electrical/devices/ElectricalDeviceExtension.h"
#include "electrical/panels/PanelParameters.h"

namespace Norvaskel {

class BranchPanel_EventSink final : public DeviceEventSink<12> {
public:
    using DeviceEventSink::DeviceEventSink;
};
class CProviderSelectSimilar_BranchPanel final : public DeviceSelectSimilar<12> {};
class CProviderShapePane_BranchPanel final : public DevicePane<12> {};

// Parametric object "NK_BranchPanel".
class BranchPanel : public ElectricalDeviceExtension<BranchPanel_EventSink, CProviderSelectSimilar_BranchPanel,
                                                     CProviderShapePane_BranchPanel> {
public:
    static constexpr RVGUID kID = RVGUID::Parse("{03D68E85-F92E-45EF-A0BB-4D7D32E3DD9A}");

    explicit BranchPanel(HostCallback* callback)
        : ElectricalDeviceExtension(callback, "NK_BranchPanel", BranchPanelTables()) {}
};

}  // namespace Norvaskel
