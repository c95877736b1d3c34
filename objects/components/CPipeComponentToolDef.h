#pragma once
#include "rvfc/RVExtension.h"

namespace Norvaskel {

// Tool "tz_PipeComponent Tool".
class CPipeComponentToolDef : public RVFC::RVExtensionTool {
public:
    static constexpr RVGUID kID = RVGUID::Parse("{CEC0F82B-1BDB-41AB-A0DB-C76BDC883FCF}");

    explicit CPipeComponentToolDef(HostCallback* callback) : RVExtensionTool(callback, "tz_PipeComponent Tool", 1) {}
};

}  // namespace Norvaskel
