#pragma once
#include "shared/ObjectTool.h"
#include "shared/RVToolDefaultStamp_EventSink.h"

namespace Norvaskel {

// One click on the object places its label.
using CMEPLabelToolDef =
    OneClickTool<RVGUID::Parse("{4B70C9FF-E795-41D2-B00D-25CA89E83970}"), "tz_MEP Segment Label Tool",
                 ObjectTool_EventSink<RVFC::PluginSupport::RVToolDefaultStamp_EventSink, "NK_MEPLabel">>;

}  // namespace Norvaskel
