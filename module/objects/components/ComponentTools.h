#pragma once
// The tools of one discipline's path components: the run tool clicks a line
// of points into a run of `objectName`; the flexible-segment tool draws one
// `objectName` through its clicks.
#include "objects/components/RVMEPFlexibleTool_EventSink.h"
#include "objects/components/RVToolDefault3DLine_EventSink.h"
#include "shared/ObjectTool.h"

namespace Norvaskel {

template <RVGUID id, UniversalName universalName, UniversalName objectName, Discipline discipline>
using RunTool =
    DisciplineTool<RVFC::PluginSupport::RVToolDefault3DLine_EventSink, id, universalName, objectName, discipline>;

template <RVGUID id, UniversalName universalName, UniversalName objectName, Discipline discipline>
using FlexibleSegmentTool =
    DisciplineTool<RVFC::PluginSupport::RVMEPFlexibleTool_EventSink, id, universalName, objectName, discipline>;

}  // namespace Norvaskel
