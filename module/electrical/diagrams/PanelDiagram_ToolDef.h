#pragma once
#include "objects/PointTool.h"

namespace Norvaskel {

// Tool "tz_PanelDiagram Tool".
class PanelDiagram_ToolDef : public PointTool<"NK_PanelDiagram"> {
public:
    static constexpr RVGUID kID = RVGUID::Parse("{9F64F68F-DB80-42A5-8D82-00304B5D99E2}");

    explicit PanelDiagram_ToolDef(HostCallback* callback) : PointTool(callback, "tz_PanelDiagram Tool") {}
};

}  // namespace Norvaskel
