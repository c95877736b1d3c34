#pragma once
#include "objects/components/LayerObjectParameters.h"
#include "objects/components/LayerObject_EventSink.h"
#include "shared/FamilyKind.h"
#include "shared/SinkExtensions.h"

namespace Norvaskel {

// Parametric object "NK_Lining".
using LiningObject =
    FamilyKind<SinkParametric<LayerObject_EventSink>, RVGUID::Parse("{F55AEADC-5C6A-4243-AFC8-8407009A07CD}"),
               "NK_Lining", 0, LiningObjectTables>;

}  // namespace Norvaskel
