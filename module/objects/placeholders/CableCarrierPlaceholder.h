#pragma once
#include "objects/placeholders/MEPPlaceholder_EventSink.h"
#include "objects/placeholders/PlaceholderExtension.h"
#include "objects/placeholders/PlaceholderParameters.h"

namespace Norvaskel {

// Parametric object "NK_CablecarrierPlaceholder".
class CableCarrierPlaceholder
    : public PlaceholderExtension<CableCarrierPlaceholder_EventSink, CProviderSelectSimilar_CableCarrierPlaceholder,
                                  CProvider_CableCarrierPlaceholder> {
public:
    static constexpr RVGUID kID = RVGUID::Parse("{986E9802-C00A-456A-BD3F-49447F0E9D75}");

    explicit CableCarrierPlaceholder(HostCallback* callback)
        : PlaceholderExtension(callback, "NK_CablecarrierPlaceholder", CableCarrierPlaceholderTables()) {}
};

}  // namespace Norvaskel
