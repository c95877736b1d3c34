#pragma once
// The parametric object of one equipment kind: its declaration tables and
// event sink, and the providers every equipment kind offers
// (EquipmentProviders.h) with the kind's own Object Info pane.
#include "objects/equipment/EquipmentProviders.h"
#include "shared/SinkExtensions.h"

namespace Norvaskel {

template <class EventSink, class Pane>
class EquipmentExtension : public SinkParametric<EventSink> {
public:
    using SinkParametric<EventSink>::SinkParametric;

protected:
    IEventSink* OfferProvider(const RVGUID& interfaceID) override { return m_providers.Offer(interfaceID); }

private:
    EquipmentProviders<Pane> m_providers;
};

}  // namespace Norvaskel
