#pragma once
#include "rvfc/RVExtension.h"

namespace Norvaskel {

// Tool "tz_SwitchBoard Tool".
class SwitchBoard_ToolDef : public RVFC::RVExtensionTool {
public:
    static constexpr RVGUID kID = RVGUID::Parse("{79850A35-2045-4F9D-B5D9-9B48ADB87010}");

    explicit SwitchBoard_ToolDef(HostCallback* callback) : RVExtensionTool(callback, "tz_SwitchBoard Tool", 1) {}
};

}  // namespace Norvaskel
