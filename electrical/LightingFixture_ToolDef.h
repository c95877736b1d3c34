#pragma once
#include "rvfc/RVExtension.h"

namespace Norvaskel {

// Tool "tz_LightingFixture Tool".
class LightingFixture_ToolDef : public RVFC::RVExtensionTool {
public:
    static constexpr RVGUID kID = RVGUID::Parse("{E58468F3-9499-43CD-A116-00AF03634D06}");

    explicit LightingFixture_ToolDef(HostCallback* callback)
        : RVExtensionTool(callback, "tz_LightingFixture Tool", 1) {}
};

}  // namespace Norvaskel
