#pragma once
#include "objects/placeholders/PlaceholderExtension.h"
#include "objects/placeholders/RVToolMEPPlaceholder_EventSink.h"

namespace Norvaskel {

// Tool "tz_DuctPlaceholder Tool".
class CDuctPlaceholderToolDef : public PlaceholderToolDef<RVFC::PluginSupport::CDuctPlaceholderToolDef_EventSink> {
public:
    static constexpr RVGUID kID = RVGUID::Parse("{6439CCEF-2CB1-4716-A58D-489C44997563}");

    explicit CDuctPlaceholderToolDef(HostCallback* callback)
        : PlaceholderToolDef(callback, "tz_DuctPlaceholder Tool") {}
};

}  // namespace Norvaskel
