#pragma once
// The parametric object of one connector kind: its declaration tables and
// event sink, and its cursor handles and Object Info pane, each made on its
// first request and kept.
#include "IProviderCursorHandles.h"
#include "IProviderShapePane.h"
#include "objects/BoundEventSink.h"
#include "objects/equipment/CProviderShapePane_MEPConnector.h"
#include "objects/equipment/Connector_EventSink.h"
#include "objects/equipment/MEPConnector_ProviderCursorHandles.h"
#include "shared/KeptProvider.h"
#include "shared/SinkExtensions.h"

namespace Norvaskel {

template <ConnectorKind kind>
class ConnectorExtension : public SinkParametric<BoundEventSink<MEPConnector_EventSink, kind>> {
public:
    using SinkParametric<BoundEventSink<MEPConnector_EventSink, kind>>::SinkParametric;

protected:
    IEventSink* OfferProvider(const RVGUID& interfaceID) override {
        if (interfaceID == RerureVidez::Extension::IProviderCursorHandles::kID)
            return m_handles.template Get<ConnectorHandles<kind>>();
        if (interfaceID == IProviderShapePane::kID) return m_pane.template Get<CProviderShapePane_Connector<kind>>();
        return nullptr;
    }

private:
    KeptProvider<CProviderShapePane_MEPConnector> m_pane;
    KeptProvider<MEPConnector_ProviderCursorHandles> m_handles;
};

}  // namespace Norvaskel
