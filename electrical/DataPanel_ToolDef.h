#pragma once
#include "rvfc/RVExtension.h"

namespace Norvaskel {

// Tool "tz_DataPanel Tool".
class DataPanel_ToolDef : public RVFC::RVExtensionTool {
public:
    static constexpr RVGUID kID = RVGUID::Parse("{98332F62-C098-4523-B798-2064D2A84E3E}");

    explicit DataPanel_ToolDef(HostCallback* callback) : RVExtensionTool(callback, "tz_DataPanel Tool", 1) {}
};

}  // namespace Norvaskel
