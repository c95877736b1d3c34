#pragma once
#include "rvfc/RVExtension.h"

namespace Norvaskel {

// Tool "tz_TelephoneDevice Tool".
class TelephoneDevice_ToolDef : public RVFC::RVExtensionTool {
public:
    static constexpr RVGUID kID = RVGUID::Parse("{C7F83469-B254-490E-897D-E125EBDE81B1}");

    explicit TelephoneDevice_ToolDef(HostCallback* callback)
        : RVExtensionTool(callback, "tz_TelephoneDevice Tool", 1) {}
};

}  // namespace Norvaskel
