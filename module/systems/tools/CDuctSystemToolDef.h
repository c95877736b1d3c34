#pragma once
#include "rvfc/RVExtension.h"
#include "systems/tools/CMEPSystemToolDef_EventSink.h"

namespace Norvaskel {

// Tool "tz_DuctSystem Tool".
class CDuctSystemToolDef : public RVFC::RVExtensionTool {
public:
    static constexpr RVGUID kID = RVGUID::Parse("{3C2810A8-8D72-41B1-9461-941E36B3BFDF}");

    explicit CDuctSystemToolDef(HostCallback* callback) : RVExtensionTool(callback, "tz_DuctSystem Tool", 0) {}

    // One click adds or removes one piece of equipment.
    int32_t GetPointsPerAction() override { return 1; }

protected:
    RVFC::RVTool_EventSink* CreateEventSink(HostCallback* context) override {
        return new CDuctSystemToolDef_EventSink(context);
    }
};

}  // namespace Norvaskel
