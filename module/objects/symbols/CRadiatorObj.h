#pragma once
#include "objects/symbols/CProviderSelectSimilar_Radiator.h"
#include "objects/symbols/CProviderShapePane_Radiator.h"
#include "objects/symbols/CRadiatorObj_EventSink.h"
#include "objects/symbols/RadiatorParameters.h"
#include "objects/symbols/SymbolKindExtension.h"
#include "shared/FamilyKind.h"

namespace Norvaskel {

// Parametric object "NK_Radiator".
using CRadiatorObj = FamilyKind<
    SymbolKindExtension<CRadiatorObj_EventSink, CProviderShapePane_Radiator, CProviderSelectSimilar_Radiator>,
    RVGUID::Parse("{DF8D0358-7998-4F26-89E4-DAC521F57527}"), "NK_Radiator", 1, RadiatorTables>;

}  // namespace Norvaskel
