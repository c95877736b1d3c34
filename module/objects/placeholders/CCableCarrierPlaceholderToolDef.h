#pragma once
#include "objects/placeholders/PlaceholderExtension.h"
#include "objects/placeholders/RVToolMEPPlaceholder_EventSink.h"

namespace Norvaskel {

// Tool "tz_CableCarrierPlaceholder Tool".
class CCableCarrierPlaceholderToolDef
    : public PlaceholderToolDef<RVFC::PluginSupport::CCableCarrierPlaceholderToolDef_EventSink> {
public:
    static constexpr RVGUID kID = RVGUID::Parse("{BBE74B27-9066-46EC-8582-45B758B9C2C1}");

    explicit CCableCarrierPlaceholderToolDef(HostCallback* callback)
        : PlaceholderToolDef(callback, "tz_CableCarrierPlaceholder Tool") {}
};

}  // namespace Norvaskel
