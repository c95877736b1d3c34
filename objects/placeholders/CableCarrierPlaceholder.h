#pragma once
#include "objects/placeholders/MEPPlaceholder_EventSink.h"
#include "objects/placeholders/PlaceholderParameters.h"
#include "rvfc/RVExtension.h"

namespace Norvaskel {

// Parametric object "NK_CablecarrierPlaceholder".
class CableCarrierPlaceholder : public RVFC::RVExtensionParametric {
public:
    static constexpr RVGUID kID = RVGUID::Parse("{986E9802-C00A-456A-BD3F-49447F0E9D75}");

    explicit CableCarrierPlaceholder(HostCallback* callback)
        : RVExtensionParametric(callback, "NK_CablecarrierPlaceholder", 1, CableCarrierPlaceholderTables()) {}

protected:
    RVFC::RVParametric_EventSink* CreateEventSink(HostCallback* context) override {
        return new CableCarrierPlaceholder_EventSink(context);
    }
};

}  // namespace Norvaskel
