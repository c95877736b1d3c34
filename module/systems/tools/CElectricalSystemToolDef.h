#pragma once
#include "systems/tools/CMEPSystemToolDef_EventSink.h"
#include "systems/tools/SystemToolDef.h"

namespace Norvaskel {

// Tool "tz_ElectricalSystem Tool".
class CElectricalSystemToolDef : public SystemToolDef<CElectricalSystemToolDef_EventSink> {
public:
    static constexpr RVGUID kID = RVGUID::Parse("{2A6DFC65-904D-460E-A83A-DB5080C9C0AF}");

    explicit CElectricalSystemToolDef(HostCallback* callback) : SystemToolDef(callback, "tz_ElectricalSystem Tool") {}
};

}  // namespace Norvaskel
