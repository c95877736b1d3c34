#pragma once
#include "objects/equipment/EquipmentExtension.h"
#include "objects/equipment/EquipmentParameters.h"
#include "objects/equipment/MEPEquipment_EventSink.h"
#include "shared/FamilyKind.h"

namespace Norvaskel {

// Parametric object "NK_PipeAccessory".
using PipeAccessory =
    FamilyKind<EquipmentExtension<PipeAccessory_EventSink, CProviderShapePane_PipeAccessory>,
               RVGUID::Parse("{A60EFB88-307E-4601-AC6B-D7DDFB05C2CB}"), "NK_PipeAccessory", 1, PipeAccessoryTables>;

}  // namespace Norvaskel
