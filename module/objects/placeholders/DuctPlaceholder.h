#pragma once
#include "objects/placeholders/MEPPlaceholder_EventSink.h"
#include "objects/placeholders/PlaceholderExtension.h"
#include "objects/placeholders/PlaceholderParameters.h"

namespace Norvaskel {

// Parametric object "NK_DuctPlaceholder".
class DuctPlaceholder : public PlaceholderExtension<DuctPlaceholder_EventSink, CProviderSelectSimilar_DuctPlaceholder,
                                                    CProvider_DuctPlaceholder> {
public:
    static constexpr RVGUID kID = RVGUID::Parse("{0C37B224-97DF-453C-86C9-A027AC7988A6}");

    explicit DuctPlaceholder(HostCallback* callback)
        : PlaceholderExtension(callback, "NK_DuctPlaceholder", DuctPlaceholderTables()) {}
};

}  // namespace Norvaskel
