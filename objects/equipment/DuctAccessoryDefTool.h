#pragma once
#include "rvfc/RVExtension.h"

namespace Norvaskel {

// Tool "tz_DuctAccessory TOOL".
class DuctAccessoryDefTool : public RVFC::RVExtensionTool {
public:
    static constexpr RVGUID kID = RVGUID::Parse("{12A8FBDC-97F0-4B77-AE8D-C2D6BFDF67EC}");

    explicit DuctAccessoryDefTool(HostCallback* callback) : RVExtensionTool(callback, "tz_DuctAccessory TOOL", 1) {}
};

}  // namespace Norvaskel
