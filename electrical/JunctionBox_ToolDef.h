#pragma once
#include "rvfc/RVExtension.h"

namespace Norvaskel {

// Tool "tz_Junctionbox Tool".
class JunctionBox_ToolDef : public RVFC::RVExtensionTool {
public:
    static constexpr RVGUID kID = RVGUID::Parse("{A5AD66FC-37C2-46A7-B6B9-6B9AA583C93A}");

    explicit JunctionBox_ToolDef(HostCallback* callback) : RVExtensionTool(callback, "tz_Junctionbox Tool", 1) {}
};

}  // namespace Norvaskel
