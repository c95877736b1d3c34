#pragma once
#include "objects/ObjectTool.h"
#include "objects/placeholders/RVToolMEPPlaceholder_EventSink.h"

namespace Norvaskel {

// Tool "tz_DuctPlaceholder Tool".
class CDuctPlaceholderToolDef
    : public ObjectTool<DisciplineTool_EventSink<RVFC::PluginSupport::RVToolMEPPlaceholder_EventSink,
                                                 "NK_DuctPlaceholder", Discipline::kDucting>> {
public:
    static constexpr RVGUID kID = RVGUID::Parse("{6439CCEF-2CB1-4716-A58D-489C44997563}");

    explicit CDuctPlaceholderToolDef(HostCallback* callback) : ObjectTool(callback, "tz_DuctPlaceholder Tool") {}
};

}  // namespace Norvaskel
