#pragma once
#include "core/kinds/Equipment.h"
#include "objects/equipment/EquipmentExtension.h"
#include "objects/equipment/EquipmentParameters.h"
#include "objects/equipment/MEPEquipment_EventSink.h"
#include "shared/FamilyKind.h"

namespace Norvaskel {

using DuctAccessory = FamilyKind<EquipmentExtension<DuctAccessory_EventSink, CProviderShapePane_DuctAccessory>,
                                 Kinds::DuctAccessory, DuctAccessoryTables>;

}  // namespace Norvaskel
