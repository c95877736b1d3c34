#pragma once
#include "rvfc/RVExtension.h"

namespace Norvaskel {

// Tool "tz_FireAlarmDevice Tool".
class FireAlarmDevice_ToolDef : public RVFC::RVExtensionTool {
public:
    static constexpr RVGUID kID = RVGUID::Parse("{8B04A40A-F4AF-4678-84AF-CF2F10CBEC61}");

    explicit FireAlarmDevice_ToolDef(HostCallback* callback)
        : RVExtensionTool(callback, "tz_FireAlarmDevice Tool", 1) {}
};

}  // namespace Norvaskel
