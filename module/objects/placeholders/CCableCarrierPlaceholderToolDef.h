#pragma once
#include "objects/ObjectTool.h"
#include "objects/placeholders/RVToolMEPPlaceholder_EventSink.h"

namespace Norvaskel {

// Tool "tz_CableCarrierPlaceholder Tool".
class CCableCarrierPlaceholderToolDef
    : public ObjectTool<DisciplineTool_EventSink<RVFC::PluginSupport::RVToolMEPPlaceholder_EventSink,
                                                 "NK_CablecarrierPlaceholder", Discipline::kCableCarrier>> {
public:
    static constexpr RVGUID kID = RVGUID::Parse("{BBE74B27-9066-46EC-8582-45B758B9C2C1}");

    explicit CCableCarrierPlaceholderToolDef(HostCallback* callback)
        : ObjectTool(callback, "tz_CableCarrierPlaceholder Tool") {}
};

}  // namespace Norvaskel
