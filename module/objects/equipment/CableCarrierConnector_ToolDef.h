#pragma once
#include "rvfc/RVExtension.h"

namespace Norvaskel {

// Tool "tz_CableCarrierConnector Tool".
class CableCarrierConnector_ToolDef : public RVFC::RVExtensionTool {
public:
    static constexpr RVGUID kID = RVGUID::Parse("{5BD5EDC9-1E00-474A-B76E-E081DC8F3E41}");

    explicit CableCarrierConnector_ToolDef(HostCallback* callback)
        : RVExtensionTool(callback, "tz_CableCarrierConnector Tool", 1) {}
};

}  // namespace Norvaskel
