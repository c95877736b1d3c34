#pragma once
#include "objects/symbols/CProviderSelectSimilar_SymbolObject.h"
#include "objects/symbols/CProviderShapePane_SymbolObject.h"
#include "objects/symbols/SymbolKindExtension.h"
#include "objects/symbols/SymbolObjectParameters.h"
#include "objects/symbols/SymbolObject_EventSink.h"

namespace Norvaskel {

// Parametric object "NK_SymbolObject".
class SymbolObject : public SymbolKindExtension<SymbolObject_EventSink, CProviderShapePane_SymbolObject,
                                                CProviderSelectSimilar_SymbolObject> {
public:
    static constexpr RVGUID kID = RVGUID::Parse("{9CC54FE5-67A6-4248-8E2A-5070EB5436BD}");

    explicit SymbolObject(HostCallback* callback)
        : SymbolKindExtension(callback, "NK_SymbolObject", SymbolObjectTables()) {}
};

}  // namespace Norvaskel
