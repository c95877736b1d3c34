#pragma once
#include "rvfc/RVExtension.h"

namespace Norvaskel {

// Tool "tz_SymbolObject Tool".
class SymbolObjectDefTool : public RVFC::RVExtensionTool {
public:
    static constexpr RVGUID kID = RVGUID::Parse("{41131A71-E87D-40FA-A19F-D7E3C7CABA20}");

    explicit SymbolObjectDefTool(HostCallback* callback) : RVExtensionTool(callback, "tz_SymbolObject Tool", 1) {}
};

}  // namespace Norvaskel
