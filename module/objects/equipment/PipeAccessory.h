#pragma once
#include "core/kinds/Equipment.h"
#include "objects/equipment/EquipmentExtension.h"
#include "objects/equipment/EquipmentParameters.h"
#include "objects/equipment/MEPEquipment_EventSink.h"
#include "shared/FamilyKind.h"

namespace Norvaskel {

using PipeAccessory = FamilyKind<EquipmentExtension<PipeAccessory_EventSink, CProviderShapePane_PipeAccessory>,
                                 Kinds::PipeAccessory, PipeAccessoryTables>;

}  // namespace Norvaskel
