#pragma once
#include "core/kinds/Symbols.h"
#include "objects/symbols/CProviderSelectSimilar_Radiator.h"
#include "objects/symbols/CProviderShapePane_Radiator.h"
#include "objects/symbols/CRadiatorObj_EventSink.h"
#include "objects/symbols/RadiatorParameters.h"
#include "objects/symbols/SymbolKindExtension.h"
#include "shared/FamilyKind.h"

namespace Norvaskel {

using CRadiatorObj = FamilyKind<
    SymbolKindExtension<CRadiatorObj_EventSink, CProviderShapePane_Radiator, CProviderSelectSimilar_Radiator>,
    Kinds::Radiator, RadiatorTables>;

}  // namespace Norvaskel
