#pragma once
#include "rvfc/RVExtension.h"

namespace Norvaskel {

// Tool "tz_MechanicalEquipment TOOL".
class MechanicalEquipmentDefTool : public RVFC::RVExtensionTool {
public:
    static constexpr RVGUID kID = RVGUID::Parse("{C308D815-9330-441D-A97D-573A24DA6FE0}");

    explicit MechanicalEquipmentDefTool(HostCallback* callback)
        : RVExtensionTool(callback, "tz_MechanicalEquipment TOOL", 1) {}
};

}  // namespace Norvaskel
