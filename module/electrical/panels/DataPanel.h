#pragma once
#include "electrical/devices/ElectricalDeviceExtension.h"
#include "electrical/panels/PanelParameters.h"

namespace Norvaskel {

class DataPanel_EventSink final : public DeviceEventSink<14> {
public:
    using DeviceEventSink::DeviceEventSink;
};
class CProviderSelectSimilar_DataPanel final : public DeviceSelectSimilar<14> {};
class CProviderShapePane_DataPanel final : public DevicePane<14> {};

// Parametric object "NK_DataPanel".
class DataPanel : public ElectricalDeviceExtension<DataPanel_EventSink, CProviderSelectSimilar_DataPanel,
                                                   CProviderShapePane_DataPanel> {
public:
    static constexpr RVGUID kID = RVGUID::Parse("{C588539F-30B6-4D22-AAEC-1BFEE385C66B}");

    explicit DataPanel(HostCallback* callback)
        : ElectricalDeviceExtension(callback, "NK_DataPanel", DataPanelTables()) {}
};

}  // namespace Norvaskel
