#pragma once
#include "rvfc/RVExtension.h"

namespace Norvaskel {

// Tool "tz_DuctComponent Tool".
class CDuctComponentToolDef : public RVFC::RVExtensionTool {
public:
    static constexpr RVGUID kID = RVGUID::Parse("{98DD55BD-9362-42BD-BAB1-CF3AEC610608}");

    explicit CDuctComponentToolDef(HostCallback* callback) : RVExtensionTool(callback, "tz_DuctComponent Tool", 1) {}
};

}  // namespace Norvaskel
