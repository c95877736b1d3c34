#pragma once
#include "core/kinds/Annotation.h"
#include "shared/ObjectTool.h"
#include "shared/RVToolDefaultStamp_EventSink.h"

namespace Norvaskel {

// One click on the object places its label.
using CMEPLabelToolDef =
    OneClickTool<Kinds::MEPLabel::Tool,
                 ObjectTool_EventSink<RVFC::PluginSupport::RVToolDefaultStamp_EventSink, Kinds::MEPLabel>>;

}  // namespace Norvaskel
