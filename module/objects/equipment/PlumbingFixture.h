#pragma once
#include "objects/equipment/EquipmentExtension.h"
#include "objects/equipment/EquipmentParameters.h"
#include "objects/equipment/MEPEquipment_EventSink.h"
#include "shared/FamilyKind.h"

namespace Norvaskel {

// Parametric object "NK_PlumbingFixture".
using PlumbingFixture =
    FamilyKind<EquipmentExtension<PlumbingFixture_EventSink, CProviderShapePane_PlumbingFixture>,
               RVGUID::Parse("{882701E3-A24D-411A-9F7E-CB87E7F94F22}"), "NK_PlumbingFixture", 1, PlumbingFixtureTables>;

}  // namespace Norvaskel
