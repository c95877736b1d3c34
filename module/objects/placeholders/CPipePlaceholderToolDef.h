#pragma once
#include "objects/ObjectTool.h"
#include "objects/placeholders/RVToolMEPPlaceholder_EventSink.h"

namespace Norvaskel {

// Tool "tz_PipePlaceholder Tool".
class CPipePlaceholderToolDef
    : public ObjectTool<DisciplineTool_EventSink<RVFC::PluginSupport::RVToolMEPPlaceholder_EventSink,
                                                 "NK_PipePlaceholder", Discipline::kPiping>> {
public:
    static constexpr RVGUID kID = RVGUID::Parse("{E0FA8A30-4BB9-4C78-81C1-F70E031D090E}");

    explicit CPipePlaceholderToolDef(HostCallback* callback) : ObjectTool(callback, "tz_PipePlaceholder Tool") {}
};

}  // namespace Norvaskel
