#pragma once
// The tool of an object type that the host's default point tool places: one
// click places one object of the type named by `objectName`.
#include "rvfc/RVToolDefaultEventSink.h"
#include "shared/ObjectTool.h"

namespace Norvaskel {

template <RVGUID id, UniversalName universalName, UniversalName objectName>
using PointTool = OneClickTool<id, universalName, ObjectTool_EventSink<RVFC::RVToolDefaultPoint_EventSink, objectName>>;

}  // namespace Norvaskel
