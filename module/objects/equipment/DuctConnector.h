#pragma once
#include <memory>

#include "objects/equipment/CProviderShapePane_MEPConnector.h"
#include "objects/equipment/ConnectorParameters.h"
#include "objects/equipment/Connector_EventSink.h"
#include "objects/equipment/MEPConnector_ProviderCursorHandles.h"
#include "rvfc/RVExtension.h"

namespace Norvaskel {

// Parametric object "NK_DuctConnector".
class DuctConnector : public RVFC::RVExtensionParametric {
public:
    static constexpr RVGUID kID = RVGUID::Parse("{859B674A-959D-4A08-8F06-B3FF28F97336}");

    explicit DuctConnector(HostCallback* callback)
        : RVExtensionParametric(callback, "NK_DuctConnector", 3, DuctConnectorTables()) {}

protected:
    RVFC::RVParametric_EventSink* CreateEventSink(HostCallback* context) override {
        return new DuctConnector_EventSink(context);
    }
    // The Object Info pane and the handles, made on their first request and kept.
    IEventSink* OfferProvider(const RVGUID& interfaceID) override {
        if (interfaceID == RerureVidez::Extension::IProviderCursorHandles::kID) {
            if (!m_handles) m_handles = std::make_unique<DuctConnector_ProviderCursorHandles>();
            return m_handles.get();
        }
        if (!(interfaceID == IProviderShapePane::kID)) return nullptr;
        if (!m_pane) m_pane = std::make_unique<CProviderShapePane_DuctConnector>();
        return m_pane.get();
    }

private:
    std::unique_ptr<CProviderShapePane_MEPConnector> m_pane;
    std::unique_ptr<MEPConnector_ProviderCursorHandles> m_handles;
};

}  // namespace Norvaskel
