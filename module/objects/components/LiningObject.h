#pragma once
#include "core/kinds/Components.h"
#include "objects/components/LayerObjectParameters.h"
#include "objects/components/LayerObject_EventSink.h"
#include "shared/FamilyKind.h"
#include "shared/SinkExtensions.h"

namespace Norvaskel {

using LiningObject = FamilyKind<SinkParametric<LayerObject_EventSink>, Kinds::Lining, LiningObjectTables>;

}  // namespace Norvaskel
