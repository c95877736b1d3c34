#pragma once
#include "objects/components/ComponentParameters.h"
#include "objects/components/ComponentProviders.h"
#include "objects/components/MEPComponent_EventSink.h"
#include "rvfc/RVExtension.h"

namespace Norvaskel {

// Parametric object "NK_DuctComponent".
class DuctComponent : public RVFC::RVExtensionParametric {
public:
    static constexpr RVGUID kID = RVGUID::Parse("{D53E89DB-EAA0-45F5-BA41-0899779E4843}");

    explicit DuctComponent(HostCallback* callback)
        : RVExtensionParametric(callback, "NK_DuctComponent", 1, DuctComponentTables()), m_providers(this) {}

    // The Object Info pane, select-similar, the tag label and the cursor handles.
    IEventSink* OfferProvider(const RVGUID& interfaceID) override { return m_providers.Offer(interfaceID); }

protected:
    RVFC::RVParametric_EventSink* CreateEventSink(HostCallback* context) override {
        return new DuctComponent_EventSink(context);
    }

private:
    ComponentProviders<CProvider_DuctComponent, CProviderSelectSimilar_DuctFlexibleSegment> m_providers;
};

}  // namespace Norvaskel
