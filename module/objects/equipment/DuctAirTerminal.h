#pragma once
#include "objects/equipment/EquipmentExtension.h"
#include "objects/equipment/EquipmentParameters.h"
#include "objects/equipment/MEPEquipment_EventSink.h"
#include "shared/FamilyKind.h"

namespace Norvaskel {

// Parametric object "NK_AirTerminal".
using DuctAirTerminal =
    FamilyKind<EquipmentExtension<DuctAirTerminal_EventSink, CProviderShapePane_DuctAirTerminal>,
               RVGUID::Parse("{1AE0940E-A32A-4E7A-9685-452EACF37C92}"), "NK_AirTerminal", 1, AirTerminalTables>;

}  // namespace Norvaskel
