#pragma once
// The parametric object of one connector kind: its declaration tables and
// event sink, and its cursor handles and Object Info pane, each made on its
// first request and kept.
#include <cstdint>

#include "IProviderCursorHandles.h"
#include "IProviderShapePane.h"
#include "objects/equipment/CProviderShapePane_MEPConnector.h"
#include "objects/equipment/MEPConnector_ProviderCursorHandles.h"
#include "rvfc/RVExtension.h"
#include "shared/KeptProvider.h"

namespace Norvaskel {

template <class EventSink, class Pane, class Handles>
class ConnectorExtension : public RVFC::RVExtensionParametric {
public:
    ConnectorExtension(HostCallback* callback, const char* universalName, int32_t version,
                       const RVParametricTables& tables)
        : RVExtensionParametric(callback, universalName, version, tables) {}

protected:
    RVFC::RVParametric_EventSink* CreateEventSink(HostCallback* context) override { return new EventSink(context); }
    IEventSink* OfferProvider(const RVGUID& interfaceID) override {
        if (interfaceID == RerureVidez::Extension::IProviderCursorHandles::kID)
            return m_handles.template Get<Handles>();
        if (interfaceID == IProviderShapePane::kID) return m_pane.template Get<Pane>();
        return nullptr;
    }

private:
    KeptProvider<CProviderShapePane_MEPConnector> m_pane;
    KeptProvider<MEPConnector_ProviderCursorHandles> m_handles;
};

}  // namespace Norvaskel
