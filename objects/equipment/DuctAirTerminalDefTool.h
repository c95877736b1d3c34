#pragma once
#include "rvfc/RVExtension.h"

namespace Norvaskel {

// Tool "tz_Air Terminal Tool".
class DuctAirTerminalDefTool : public RVFC::RVExtensionTool {
public:
    static constexpr RVGUID kID = RVGUID::Parse("{7D6FB0EB-C532-4071-BF18-B86CB284F242}");

    explicit DuctAirTerminalDefTool(HostCallback* callback) : RVExtensionTool(callback, "tz_Air Terminal Tool", 1) {}
};

}  // namespace Norvaskel
