#pragma once
#include "rvfc/RVExtension.h"

namespace Norvaskel {

// Tool "tz_PanelDiagram Tool".
class PanelDiagram_ToolDef : public RVFC::RVExtensionTool {
public:
    static constexpr RVGUID kID = RVGUID::Parse("{9F64F68F-DB80-42A5-8D82-00304B5D99E2}");

    explicit PanelDiagram_ToolDef(HostCallback* callback) : RVExtensionTool(callback, "tz_PanelDiagram Tool", 1) {}
};

}  // namespace Norvaskel
