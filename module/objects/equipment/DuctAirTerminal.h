#pragma once
#include "core/kinds/Equipment.h"
#include "objects/equipment/EquipmentExtension.h"
#include "objects/equipment/EquipmentParameters.h"
#include "objects/equipment/MEPEquipment_EventSink.h"
#include "shared/FamilyKind.h"

namespace Norvaskel {

using DuctAirTerminal = FamilyKind<EquipmentExtension<DuctAirTerminal_EventSink, CProviderShapePane_DuctAirTerminal>,
                                   Kinds::AirTerminal, AirTerminalTables>;

}  // namespace Norvaskel
