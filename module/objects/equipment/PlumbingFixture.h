#pragma once
#include "core/kinds/Equipment.h"
#include "objects/equipment/EquipmentExtension.h"
#include "objects/equipment/EquipmentParameters.h"
#include "objects/equipment/MEPEquipment_EventSink.h"
#include "shared/FamilyKind.h"

namespace Norvaskel {

using PlumbingFixture = FamilyKind<EquipmentExtension<PlumbingFixture_EventSink, CProviderShapePane_PlumbingFixture>,
                                   Kinds::PlumbingFixture, PlumbingFixtureTables>;

}  // namespace Norvaskel
