#pragma once
#include "rvfc/RVExtension.h"

namespace Norvaskel {

// Tool "tz_CommunicationDevice Tool".
class CommunicationDevice_ToolDef : public RVFC::RVExtensionTool {
public:
    static constexpr RVGUID kID = RVGUID::Parse("{17FB4513-BD95-4689-8CC9-0905CCC86CC7}");

    explicit CommunicationDevice_ToolDef(HostCallback* callback)
        : RVExtensionTool(callback, "tz_CommunicationDevice Tool", 1) {}
};

}  // namespace Norvaskel
