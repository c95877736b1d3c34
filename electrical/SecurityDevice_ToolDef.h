#pragma once
#include "rvfc/RVExtension.h"

namespace Norvaskel {

// Tool "tz_SecurityDevice Tool".
class SecurityDevice_ToolDef : public RVFC::RVExtensionTool {
public:
    static constexpr RVGUID kID = RVGUID::Parse("{3483E6D1-DE06-413B-8A3E-9B3BDFF8380A}");

    explicit SecurityDevice_ToolDef(HostCallback* callback) : RVExtensionTool(callback, "tz_SecurityDevice Tool", 1) {}
};

}  // namespace Norvaskel
