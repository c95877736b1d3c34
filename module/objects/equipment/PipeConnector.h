#pragma once
#include <memory>

#include "objects/equipment/CProviderShapePane_MEPConnector.h"
#include "objects/equipment/ConnectorParameters.h"
#include "objects/equipment/Connector_EventSink.h"
#include "objects/equipment/MEPConnector_ProviderCursorHandles.h"
#include "rvfc/RVExtension.h"

namespace Norvaskel {

// Parametric object "NK_PipeConnector".
class PipeConnector : public RVFC::RVExtensionParametric {
public:
    static constexpr RVGUID kID = RVGUID::Parse("{15AC2763-746E-4DB7-BFE5-0273D3551182}");

    explicit PipeConnector(HostCallback* callback)
        : RVExtensionParametric(callback, "NK_PipeConnector", 2, PipeConnectorTables()) {}

protected:
    RVFC::RVParametric_EventSink* CreateEventSink(HostCallback* context) override {
        return new PipeConnector_EventSink(context);
    }
    // The Object Info pane and the handles, made on their first request and kept.
    IEventSink* OfferProvider(const RVGUID& interfaceID) override {
        if (interfaceID == RerureVidez::Extension::IProviderCursorHandles::kID) {
            if (!m_handles) m_handles = std::make_unique<PipeConnector_ProviderCursorHandles>();
            return m_handles.get();
        }
        if (!(interfaceID == IProviderShapePane::kID)) return nullptr;
        if (!m_pane) m_pane = std::make_unique<CProviderShapePane_PipeConnector>();
        return m_pane.get();
    }

private:
    std::unique_ptr<CProviderShapePane_MEPConnector> m_pane;
    std::unique_ptr<MEPConnector_ProviderCursorHandles> m_handles;
};

}  // namespace Norvaskel
