#pragma once
#include "objects/equipment/EquipmentExtension.h"
#include "objects/equipment/EquipmentParameters.h"
#include "objects/equipment/MEPEquipment_EventSink.h"
#include "shared/FamilyKind.h"

namespace Norvaskel {

// Parametric object "NK_DuctAccessory".
using DuctAccessory =
    FamilyKind<EquipmentExtension<DuctAccessory_EventSink, CProviderShapePane_DuctAccessory>,
               RVGUID::Parse("{71EFDB05-6149-49CD-893A-ACB64E6E13B7}"), "NK_DuctAccessory", 1, DuctAccessoryTables>;

}  // namespace Norvaskel
