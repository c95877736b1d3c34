#pragma once
// The tool of one discipline's systems, version 0: one click adds or removes
// one piece of equipment, through the discipline's event sink.
#include "core/records/ComponentCodes.h"
#include "shared/ObjectTool.h"
#include "systems/tools/CMEPSystemToolDef_EventSink.h"

namespace Norvaskel {

template <Discipline discipline>
class SystemTool_EventSink final : public CMEPSystemToolDef_EventSink {
public:
    explicit SystemTool_EventSink(HostCallback* context) : CMEPSystemToolDef_EventSink(context, discipline) {}
};

template <RVGUID id, UniversalName universalName, Discipline discipline>
using SystemToolDef = OneClickTool<ToolIdentity<id, universalName, 0>, SystemTool_EventSink<discipline>>;

}  // namespace Norvaskel
