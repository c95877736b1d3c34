#pragma once
#include "objects/PointTool.h"

namespace Norvaskel {

// Tool "tz_CircuitDiagram Tool".
class CircuitDiagram_ToolDef : public PointTool<"NK_CircuitDiagram"> {
public:
    static constexpr RVGUID kID = RVGUID::Parse("{11137582-C83F-408F-9D90-3B055B4D0643}");

    explicit CircuitDiagram_ToolDef(HostCallback* callback) : PointTool(callback, "tz_CircuitDiagram Tool") {}
};

}  // namespace Norvaskel
