#pragma once
#include "core/kinds/Symbols.h"
#include "objects/symbols/CProviderSelectSimilar_SymbolObject.h"
#include "objects/symbols/CProviderShapePane_SymbolObject.h"
#include "objects/symbols/SymbolKindExtension.h"
#include "objects/symbols/SymbolObjectParameters.h"
#include "objects/symbols/SymbolObject_EventSink.h"
#include "shared/FamilyKind.h"

namespace Norvaskel {

using SymbolObject = FamilyKind<
    SymbolKindExtension<SymbolObject_EventSink, CProviderShapePane_SymbolObject, CProviderSelectSimilar_SymbolObject>,
    Kinds::SymbolObject, SymbolObjectTables>;

}  // namespace Norvaskel
