#pragma once
#include "rvfc/RVExtension.h"
#include "systems/tools/CMEPSystemToolDef_EventSink.h"

namespace Norvaskel {

// Tool "tz_ElectricalSystem Tool".
class CElectricalSystemToolDef : public RVFC::RVExtensionTool {
public:
    static constexpr RVGUID kID = RVGUID::Parse("{2A6DFC65-904D-460E-A83A-DB5080C9C0AF}");

    explicit CElectricalSystemToolDef(HostCallback* callback)
        : RVExtensionTool(callback, "tz_ElectricalSystem Tool", 0) {}

    // One click adds or removes one piece of equipment.
    int32_t GetPointsPerAction() override { return 1; }

protected:
    RVFC::RVTool_EventSink* CreateEventSink(HostCallback* context) override {
        return new CElectricalSystemToolDef_EventSink(context);
    }
};

}  // namespace Norvaskel
