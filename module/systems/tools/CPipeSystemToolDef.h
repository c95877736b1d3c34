#pragma once
#include "rvfc/RVExtension.h"
#include "systems/tools/CMEPSystemToolDef_EventSink.h"

namespace Norvaskel {

// Tool "tz_PipeSystem Tool".
class CPipeSystemToolDef : public RVFC::RVExtensionTool {
public:
    static constexpr RVGUID kID = RVGUID::Parse("{BD68D579-7C75-464B-A108-83D229294376}");

    explicit CPipeSystemToolDef(HostCallback* callback) : RVExtensionTool(callback, "tz_PipeSystem Tool", 0) {}

    // One click adds or removes one piece of equipment.
    int32_t GetPointsPerAction() override { return 1; }

protected:
    RVFC::RVTool_EventSink* CreateEventSink(HostCallback* context) override {
        return new CPipeSystemToolDef_EventSink(context);
    }
};

}  // namespace Norvaskel
