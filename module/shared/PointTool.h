#pragma once
// The tool of an object kind that the host's default point tool places: one
// click places one object of `Kind`; the tool is `Kind::Tool`.
#include "rvfc/RVToolDefaultEventSink.h"
#include "shared/ObjectTool.h"

namespace Norvaskel {

template <NamedKind Kind>
using PointTool = OneClickTool<typename Kind::Tool, ObjectTool_EventSink<RVFC::RVToolDefaultPoint_EventSink, Kind>>;

}  // namespace Norvaskel
