#pragma once
#include "objects/PointTool.h"

namespace Norvaskel {

// Tool "tz_MechanicalEquipment TOOL".
class MechanicalEquipmentDefTool : public PointTool<"NK_MechanicalEquipment"> {
public:
    static constexpr RVGUID kID = RVGUID::Parse("{C308D815-9330-441D-A97D-573A24DA6FE0}");

    explicit MechanicalEquipmentDefTool(HostCallback* callback) : PointTool(callback, "tz_MechanicalEquipment TOOL") {}
};

}  // namespace Norvaskel
