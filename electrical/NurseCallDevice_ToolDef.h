#pragma once
#include "rvfc/RVExtension.h"

namespace Norvaskel {

// Tool "tz_NurseCallDevice Tool".
class NurseCallDevice_ToolDef : public RVFC::RVExtensionTool {
public:
    static constexpr RVGUID kID = RVGUID::Parse("{24FE09BB-09EC-4A8B-98AD-395722104269}");

    explicit NurseCallDevice_ToolDef(HostCallback* callback)
        : RVExtensionTool(callback, "tz_NurseCallDevice Tool", 1) {}
};

}  // namespace Norvaskel
