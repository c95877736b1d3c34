#pragma once
#include "objects/components/ComponentParameters.h"
#include "objects/components/ComponentProviders.h"
#include "objects/components/MEPComponent_EventSink.h"
#include "shared/SinkExtensions.h"

namespace Norvaskel {

// Parametric object "NK_CablecarrierComponent".
class CableCarrierComponent : public SinkParametric<CableCarrierComponent_EventSink> {
public:
    static constexpr RVGUID kID = RVGUID::Parse("{91B3538A-5580-4CE7-BE2B-4BA39CF86D0C}");

    explicit CableCarrierComponent(HostCallback* callback)
        : SinkParametric(callback, "NK_CablecarrierComponent", 1, CableCarrierComponentTables()), m_providers(this) {}

    // The Object Info pane, select-similar, the tag label and the cursor handles.
    IEventSink* OfferProvider(const RVGUID& interfaceID) override { return m_providers.Offer(interfaceID); }

private:
    ComponentProviders<CProvider_CableCarrierComponent, CProviderSelectSimilar_CableCarrierComponent> m_providers;
};

}  // namespace Norvaskel
