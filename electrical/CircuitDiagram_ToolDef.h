#pragma once
#include "rvfc/RVExtension.h"

namespace Norvaskel {

// Tool "tz_CircuitDiagram Tool".
class CircuitDiagram_ToolDef : public RVFC::RVExtensionTool {
public:
    static constexpr RVGUID kID = RVGUID::Parse("{11137582-C83F-408F-9D90-3B055B4D0643}");

    explicit CircuitDiagram_ToolDef(HostCallback* callback) : RVExtensionTool(callback, "tz_CircuitDiagram Tool", 1) {}
};

}  // namespace Norvaskel
