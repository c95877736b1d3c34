#pragma once
#include "objects/PointTool.h"

namespace Norvaskel {

// Tool "tz_CommunicationDevice Tool".
class CommunicationDevice_ToolDef : public PointTool<"NK_CommunicationDevice"> {
public:
    static constexpr RVGUID kID = RVGUID::Parse("{17FB4513-BD95-4689-8CC9-0905CCC86CC7}");

    explicit CommunicationDevice_ToolDef(HostCallback* callback) : PointTool(callback, "tz_CommunicationDevice Tool") {}
};

}  // namespace Norvaskel
