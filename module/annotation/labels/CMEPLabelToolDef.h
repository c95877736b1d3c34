#pragma once
#include "rvfc/RVExtension.h"
#include "shared/RVToolDefaultStamp_EventSink.h"

namespace Norvaskel {

class CMEPLabelToolDef_EventSink : public RVFC::PluginSupport::RVToolDefaultStamp_EventSink {
public:
    explicit CMEPLabelToolDef_EventSink(HostCallback* context) : RVToolDefaultStamp_EventSink(context, "NK_MEPLabel") {}
};

// Tool "tz_MEP Segment Label Tool".
class CMEPLabelToolDef : public RVFC::RVExtensionTool {
public:
    static constexpr RVGUID kID = RVGUID::Parse("{4B70C9FF-E795-41D2-B00D-25CA89E83970}");

    explicit CMEPLabelToolDef(HostCallback* callback) : RVExtensionTool(callback, "tz_MEP Segment Label Tool", 1) {}

    // One click on the object places its label.
    int32_t GetPointsPerAction() override { return 1; }

protected:
    RVFC::RVTool_EventSink* CreateEventSink(HostCallback* context) override {
        return new CMEPLabelToolDef_EventSink(context);
    }
};

}  // namespace Norvaskel
