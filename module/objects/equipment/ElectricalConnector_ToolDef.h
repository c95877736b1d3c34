#pragma once
#include "rvfc/RVExtension.h"

namespace Norvaskel {

// Tool "tz_ElectricalConnector Tool".
class ElectricalConnector_ToolDef : public RVFC::RVExtensionTool {
public:
    static constexpr RVGUID kID = RVGUID::Parse("{861AAB82-5EB9-449B-B57D-BD087E0642CE}");

    explicit ElectricalConnector_ToolDef(HostCallback* callback)
        : RVExtensionTool(callback, "tz_ElectricalConnector Tool", 1) {}
};

}  // namespace Norvaskel
