#pragma once
#include "rvfc/RVExtension.h"

namespace MEP::Electrical {

// Tool "tz_ElectricalDevice Tool".
class ElectricalDevice_ToolDef : public RVFC::RVExtensionTool {
public:
    static constexpr RVGUID kID = RVGUID::Parse("{CF0265BE-5119-4A8F-8B22-01435E1794B8}");

    explicit ElectricalDevice_ToolDef(HostCallback* callback)
        : RVExtensionTool(callback, "tz_ElectricalDevice Tool", 1) {}
};

}  // namespace MEP::Electrical
