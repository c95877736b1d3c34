#pragma once
#include "rvfc/RVExtension.h"
#include "rvfc/RVToolDefaultEventSink.h"

namespace Norvaskel {

// The framework's point tool for "NK_SymbolObject".
class SymbolObjectDefTool_EventSink final : public RVFC::RVToolDefaultPoint_EventSink {
public:
    explicit SymbolObjectDefTool_EventSink(HostCallback* context)
        : RVToolDefaultPoint_EventSink(context, "NK_SymbolObject") {}
};

// Tool "tz_SymbolObject Tool".
class SymbolObjectDefTool : public RVFC::RVExtensionTool {
public:
    static constexpr RVGUID kID = RVGUID::Parse("{41131A71-E87D-40FA-A19F-D7E3C7CABA20}");

    explicit SymbolObjectDefTool(HostCallback* callback) : RVExtensionTool(callback, "tz_SymbolObject Tool", 1) {}

    // One click places the object.
    int32_t GetPointsPerAction() override { return 1; }

protected:
    RVFC::RVTool_EventSink* CreateEventSink(HostCallback* context) override {
        return new SymbolObjectDefTool_EventSink(context);
    }
};

}  // namespace Norvaskel
