#pragma once
#include "objects/placeholders/RVToolMEPPlaceholder_EventSink.h"
#include "rvfc/RVExtension.h"

namespace Norvaskel {

// Tool "tz_CableCarrierPlaceholder Tool".
class CCableCarrierPlaceholderToolDef : public RVFC::RVExtensionTool {
public:
    static constexpr RVGUID kID = RVGUID::Parse("{BBE74B27-9066-46EC-8582-45B758B9C2C1}");

    explicit CCableCarrierPlaceholderToolDef(HostCallback* callback)
        : RVExtensionTool(callback, "tz_CableCarrierPlaceholder Tool", 1) {}

protected:
    RVFC::RVTool_EventSink* CreateEventSink(HostCallback* context) override {
        return new RVFC::PluginSupport::CCableCarrierPlaceholderToolDef_EventSink(context);
    }
};

}  // namespace Norvaskel
