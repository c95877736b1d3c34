#pragma once
// The tools of one discipline's path components: the run tool clicks a line
// of points into a run of `Kind`; the flexible-segment tool draws one `Kind`
// through its clicks. Each is `Kind::Tool`.
#include "objects/components/RVMEPFlexibleTool_EventSink.h"
#include "objects/components/RVToolDefault3DLine_EventSink.h"
#include "shared/ObjectTool.h"

namespace Norvaskel {

template <NamedKind Kind, Discipline discipline>
using RunTool = DisciplineTool<RVFC::PluginSupport::RVToolDefault3DLine_EventSink, Kind, discipline>;

template <NamedKind Kind, Discipline discipline>
using FlexibleSegmentTool = DisciplineTool<RVFC::PluginSupport::RVMEPFlexibleTool_EventSink, Kind, discipline>;

}  // namespace Norvaskel
