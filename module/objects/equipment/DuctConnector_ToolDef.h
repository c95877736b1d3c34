#pragma once
#include "rvfc/RVExtension.h"

namespace Norvaskel {

// Tool "tz_DuctConnector Tool".
class DuctConnector_ToolDef : public RVFC::RVExtensionTool {
public:
    static constexpr RVGUID kID = RVGUID::Parse("{67C6B128-5CF8-4CAB-AC5C-5B45E010B5A5}");

    explicit DuctConnector_ToolDef(HostCallback* callback) : RVExtensionTool(callback, "tz_DuctConnector Tool", 1) {}
};

}  // namespace Norvaskel
