#pragma once
#include "objects/equipment/EquipmentExtension.h"
#include "objects/equipment/EquipmentParameters.h"
#include "objects/equipment/MEPEquipment_EventSink.h"
#include "shared/FamilyKind.h"

namespace Norvaskel {

// Parametric object "NK_MechanicalEquipment".
using MechanicalEquipment =
    FamilyKind<EquipmentExtension<MechanicalEquipment_EventSink, CProviderShapePane_MechanicalEquipment>,
               RVGUID::Parse("{AD84446F-1CE4-4E90-B8F1-CFF8B64425C7}"), "NK_MechanicalEquipment", 1,
               MechanicalEquipmentTables>;

}  // namespace Norvaskel
