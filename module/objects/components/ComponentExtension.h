#pragma once
// The parametric object of one component discipline: its declaration tables
// and event sink, and the providers every component kind offers
// (ComponentProviders.h) with the discipline's Object Info pane.
#include <cstdint>

#include "objects/BoundEventSink.h"
#include "objects/components/ComponentProviders.h"
#include "objects/components/MEPComponent_EventSink.h"
#include "shared/SinkExtensions.h"

namespace Norvaskel {

template <Discipline discipline, class SelectSimilar>
class ComponentExtension : public SinkParametric<BoundEventSink<MEPComponent_EventSink, discipline>> {
    using Pane =
        CProvider_PathObject<IProvider_OfDiscipline<IProvider_MEPComponent, discipline>, ComponentType::kUnknown>;

public:
    ComponentExtension(HostCallback* callback, const char* universalName, int32_t version,
                       const RVParametricTables& tables)
        : SinkParametric<BoundEventSink<MEPComponent_EventSink, discipline>>(callback, universalName, version, tables),
          m_providers(this) {}

    // The Object Info pane, select-similar, the tag label and the cursor handles.
    IEventSink* OfferProvider(const RVGUID& interfaceID) override { return m_providers.Offer(interfaceID); }

private:
    ComponentProviders<Pane, SelectSimilar> m_providers;
};

}  // namespace Norvaskel
