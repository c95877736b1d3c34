#pragma once
#include "objects/components/ComponentParameters.h"
#include "objects/components/ComponentProviders.h"
#include "objects/components/MEPComponent_EventSink.h"
#include "shared/SinkExtensions.h"

namespace Norvaskel {

// Parametric object "NK_DuctComponent".
class DuctComponent : public SinkParametric<DuctComponent_EventSink> {
public:
    static constexpr RVGUID kID = RVGUID::Parse("{D53E89DB-EAA0-45F5-BA41-0899779E4843}");

    explicit DuctComponent(HostCallback* callback)
        : SinkParametric(callback, "NK_DuctComponent", 1, DuctComponentTables()), m_providers(this) {}

    // The Object Info pane, select-similar, the tag label and the cursor handles.
    IEventSink* OfferProvider(const RVGUID& interfaceID) override { return m_providers.Offer(interfaceID); }

private:
    ComponentProviders<CProvider_DuctComponent, CProviderSelectSimilar_DuctFlexibleSegment> m_providers;
};

}  // namespace Norvaskel
