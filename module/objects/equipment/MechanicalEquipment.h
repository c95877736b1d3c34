#pragma once
#include "core/kinds/Equipment.h"
#include "objects/equipment/EquipmentExtension.h"
#include "objects/equipment/EquipmentParameters.h"
#include "objects/equipment/MEPEquipment_EventSink.h"
#include "shared/FamilyKind.h"

namespace Norvaskel {

using MechanicalEquipment =
    FamilyKind<EquipmentExtension<MechanicalEquipment_EventSink, CProviderShapePane_MechanicalEquipment>,
               Kinds::MechanicalEquipment, MechanicalEquipmentTables>;

}  // namespace Norvaskel
