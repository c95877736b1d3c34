#pragma once
#include "objects/placeholders/RVToolMEPPlaceholder_EventSink.h"
#include "rvfc/RVExtension.h"

namespace Norvaskel {

// Tool "tz_DuctPlaceholder Tool".
class CDuctPlaceholderToolDef : public RVFC::RVExtensionTool {
public:
    static constexpr RVGUID kID = RVGUID::Parse("{6439CCEF-2CB1-4716-A58D-489C44997563}");

    explicit CDuctPlaceholderToolDef(HostCallback* callback)
        : RVExtensionTool(callback, "tz_DuctPlaceholder Tool", 1) {}

protected:
    RVFC::RVTool_EventSink* CreateEventSink(HostCallback* context) override {
        return new RVFC::PluginSupport::CDuctPlaceholderToolDef_EventSink(context);
    }
};

}  // namespace Norvaskel
