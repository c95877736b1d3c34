#pragma once
#include "systems/tools/CMEPSystemToolDef_EventSink.h"
#include "systems/tools/SystemToolDef.h"

namespace Norvaskel {

// Tool "tz_PipeSystem Tool".
class CPipeSystemToolDef : public SystemToolDef<CPipeSystemToolDef_EventSink> {
public:
    static constexpr RVGUID kID = RVGUID::Parse("{BD68D579-7C75-464B-A108-83D229294376}");

    explicit CPipeSystemToolDef(HostCallback* callback) : SystemToolDef(callback, "tz_PipeSystem Tool") {}
};

}  // namespace Norvaskel
