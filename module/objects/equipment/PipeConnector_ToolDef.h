#pragma once
#include "rvfc/RVExtension.h"

namespace Norvaskel {

// Tool "tz_PipeConnector Tool".
class PipeConnector_ToolDef : public RVFC::RVExtensionTool {
public:
    static constexpr RVGUID kID = RVGUID::Parse("{19EFA944-4981-441C-A826-B0D0E9341E04}");

    explicit PipeConnector_ToolDef(HostCallback* callback) : RVExtensionTool(callback, "tz_PipeConnector Tool", 1) {}
};

}  // namespace Norvaskel
