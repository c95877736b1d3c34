#pragma once
#include "objects/components/LayerObjectParameters.h"
#include "objects/components/LayerObject_EventSink.h"
#include "shared/FamilyKind.h"
#include "shared/SinkExtensions.h"

namespace Norvaskel {

// Parametric object "NK_Insulation".
using InsulationObject =
    FamilyKind<SinkParametric<LayerObject_EventSink>, RVGUID::Parse("{FFAD6B5F-9C9C-4956-A0B1-56A1FCFF0A1A}"),
               "NK_Insulation", 0, InsulationObjectTables>;

}  // namespace Norvaskel
