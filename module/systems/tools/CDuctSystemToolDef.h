#pragma once
#include "systems/tools/CMEPSystemToolDef_EventSink.h"
#include "systems/tools/SystemToolDef.h"

namespace Norvaskel {

// Tool "tz_DuctSystem Tool".
class CDuctSystemToolDef : public SystemToolDef<CDuctSystemToolDef_EventSink> {
public:
    static constexpr RVGUID kID = RVGUID::Parse("{3C2810A8-8D72-41B1-9461-941E36B3BFDF}");

    explicit CDuctSystemToolDef(HostCallback* callback) : SystemToolDef(callback, "tz_DuctSystem Tool") {}
};

}  // namespace Norvaskel
