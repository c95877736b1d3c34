#pragma once
#include "objects/placeholders/RVToolMEPPlaceholder_EventSink.h"
#include "rvfc/RVExtension.h"

namespace Norvaskel {

// Tool "tz_PipePlaceholder Tool".
class CPipePlaceholderToolDef : public RVFC::RVExtensionTool {
public:
    static constexpr RVGUID kID = RVGUID::Parse("{E0FA8A30-4BB9-4C78-81C1-F70E031D090E}");

    explicit CPipePlaceholderToolDef(HostCallback* callback)
        : RVExtensionTool(callback, "tz_PipePlaceholder Tool", 1) {}

protected:
    RVFC::RVTool_EventSink* CreateEventSink(HostCallback* context) override {
        return new RVFC::PluginSupport::CPipePlaceholderToolDef_EventSink(context);
    }
};

}  // namespace Norvaskel
