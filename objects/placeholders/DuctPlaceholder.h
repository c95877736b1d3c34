#pragma once
#include "objects/placeholders/MEPPlaceholder_EventSink.h"
#include "objects/placeholders/PlaceholderParameters.h"
#include "rvfc/RVExtension.h"

namespace Norvaskel {

// Parametric object "NK_DuctPlaceholder".
class DuctPlaceholder : public RVFC::RVExtensionParametric {
public:
    static constexpr RVGUID kID = RVGUID::Parse("{0C37B224-97DF-453C-86C9-A027AC7988A6}");

    explicit DuctPlaceholder(HostCallback* callback)
        : RVExtensionParametric(callback, "NK_DuctPlaceholder", 1, DuctPlaceholderTables()) {}

protected:
    RVFC::RVParametric_EventSink* CreateEventSink(HostCallback* context) override {
        return new DuctPlaceholder_EventSink(context);
    }
};

}  // namespace Norvaskel
