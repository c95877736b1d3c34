#pragma once
#include "objects/PointTool.h"

namespace Norvaskel {

// Tool "tz_Radiator Tool".
// One click places a radiator, whose product is chosen afterwards in its
// Object Info pane.
class CRadiatorObj_DefTool : public PointTool<"NK_Radiator"> {
public:
    static constexpr RVGUID kID = RVGUID::Parse("{2927374A-C308-4965-B4FF-D10D37736138}");

    explicit CRadiatorObj_DefTool(HostCallback* callback) : PointTool(callback, "tz_Radiator Tool") {}
};

}  // namespace Norvaskel
