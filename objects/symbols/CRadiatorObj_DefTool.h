#pragma once
#include "rvfc/RVExtension.h"

namespace Norvaskel {

// Tool "tz_Radiator Tool".
class CRadiatorObj_DefTool : public RVFC::RVExtensionTool {
public:
    static constexpr RVGUID kID = RVGUID::Parse("{2927374A-C308-4965-B4FF-D10D37736138}");

    explicit CRadiatorObj_DefTool(HostCallback* callback) : RVExtensionTool(callback, "tz_Radiator Tool", 1) {}
};

}  // namespace Norvaskel
