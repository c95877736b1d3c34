#pragma once
#include "objects/components/ComponentParameters.h"
#include "objects/components/ComponentProviders.h"
#include "objects/components/MEPComponent_EventSink.h"
#include "shared/SinkExtensions.h"

namespace Norvaskel {

// Parametric object "NK_PipeComponent".
class PipeComponent : public SinkParametric<PipeComponent_EventSink> {
public:
    static constexpr RVGUID kID = RVGUID::Parse("{B8B970A1-5E3B-482C-B7E0-689CE9D22F00}");

    explicit PipeComponent(HostCallback* callback)
        : SinkParametric(callback, "NK_PipeComponent", 1, PipeComponentTables()), m_providers(this) {}

    // The Object Info pane, select-similar, the tag label and the cursor handles.
    IEventSink* OfferProvider(const RVGUID& interfaceID) override { return m_providers.Offer(interfaceID); }

private:
    ComponentProviders<CProvider_PipeComponent, CProviderSelectSimilar_PipeComponent> m_providers;
};

}  // namespace Norvaskel
