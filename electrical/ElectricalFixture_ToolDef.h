#pragma once
#include "rvfc/RVExtension.h"

namespace Norvaskel {

// Tool "tz_ElectricalFixture Tool".
class ElectricalFixture_ToolDef : public RVFC::RVExtensionTool {
public:
    static constexpr RVGUID kID = RVGUID::Parse("{77855081-ECBD-4BC3-B352-D07559B000AB}");

    explicit ElectricalFixture_ToolDef(HostCallback* callback)
        : RVExtensionTool(callback, "tz_ElectricalFixture Tool", 1) {}
};

}  // namespace Norvaskel
