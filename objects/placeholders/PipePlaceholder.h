#pragma once
#include "objects/placeholders/MEPPlaceholder_EventSink.h"
#include "objects/placeholders/PlaceholderParameters.h"
#include "rvfc/RVExtension.h"

namespace Norvaskel {

// Parametric object "NK_PipePlaceholder".
class PipePlaceholder : public RVFC::RVExtensionParametric {
public:
    static constexpr RVGUID kID = RVGUID::Parse("{CAD43811-47DE-4A44-901B-1F431CB721CC}");

    explicit PipePlaceholder(HostCallback* callback)
        : RVExtensionParametric(callback, "NK_PipePlaceholder", 1, PipePlaceholderTables()) {}

protected:
    RVFC::RVParametric_EventSink* CreateEventSink(HostCallback* context) override {
        return new PipePlaceholder_EventSink(context);
    }
};

}  // namespace Norvaskel
