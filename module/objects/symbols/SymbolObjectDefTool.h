#pragma once
#include "objects/PointTool.h"

namespace Norvaskel {

// Tool "tz_SymbolObject Tool".
class SymbolObjectDefTool : public PointTool<"NK_SymbolObject"> {
public:
    static constexpr RVGUID kID = RVGUID::Parse("{41131A71-E87D-40FA-A19F-D7E3C7CABA20}");

    explicit SymbolObjectDefTool(HostCallback* callback) : PointTool(callback, "tz_SymbolObject Tool") {}
};

}  // namespace Norvaskel
