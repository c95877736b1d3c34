#pragma once
#include "objects/symbols/CProviderSelectSimilar_SymbolObject.h"
#include "objects/symbols/CProviderShapePane_SymbolObject.h"
#include "objects/symbols/SymbolKindExtension.h"
#include "objects/symbols/SymbolObjectParameters.h"
#include "objects/symbols/SymbolObject_EventSink.h"
#include "shared/FamilyKind.h"

namespace Norvaskel {

// Parametric object "NK_SymbolObject".
using SymbolObject = FamilyKind<
    SymbolKindExtension<SymbolObject_EventSink, CProviderShapePane_SymbolObject, CProviderSelectSimilar_SymbolObject>,
    RVGUID::Parse("{9CC54FE5-67A6-4248-8E2A-5070EB5436BD}"), "NK_SymbolObject", 1, SymbolObjectTables>;

}  // namespace Norvaskel
