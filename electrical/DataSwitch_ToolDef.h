#pragma once
#include "rvfc/RVExtension.h"

namespace Norvaskel {

// Tool "tz_DataSwitch Tool".
class DataSwitch_ToolDef : public RVFC::RVExtensionTool {
public:
    static constexpr RVGUID kID = RVGUID::Parse("{761CF0B7-21FF-4A52-8D62-7D1B0A4F25CD}");

    explicit DataSwitch_ToolDef(HostCallback* callback) : RVExtensionTool(callback, "tz_DataSwitch Tool", 1) {}
};

}  // namespace Norvaskel
