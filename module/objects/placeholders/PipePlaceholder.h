#pragma once
#include "objects/placeholders/MEPPlaceholder_EventSink.h"
#include "objects/placeholders/PlaceholderExtension.h"
#include "objects/placeholders/PlaceholderParameters.h"

namespace Norvaskel {

// Parametric object "NK_PipePlaceholder".
class PipePlaceholder : public PlaceholderExtension<PipePlaceholder_EventSink, CProviderSelectSimilar_PipePlaceholder,
                                                    CProvider_PipePlaceholder> {
public:
    static constexpr RVGUID kID = RVGUID::Parse("{CAD43811-47DE-4A44-901B-1F431CB721CC}");

    explicit PipePlaceholder(HostCallback* callback)
        : PlaceholderExtension(callback, "NK_PipePlaceholder", PipePlaceholderTables()) {}
};

}  // namespace Norvaskel
