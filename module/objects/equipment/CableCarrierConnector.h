#pragma once
#include "objects/equipment/ConnectorExtension.h"
#include "objects/equipment/ConnectorParameters.h"
#include "objects/equipment/Connector_EventSink.h"

namespace Norvaskel {

// Parametric object "NK_CableCarrierConnector".
class CableCarrierConnector
    : public ConnectorExtension<CableCarrierConnector_EventSink, CProviderShapePane_CableCarrierConnector,
                                CableCarrierConnector_ProviderCursorHandles> {
public:
    static constexpr RVGUID kID = RVGUID::Parse("{FC8F1CE3-3895-4470-81EC-A06ED3AE301D}");

    explicit CableCarrierConnector(HostCallback* callback)
        : ConnectorExtension(callback, "NK_CableCarrierConnector", 1, CableCarrierConnectorTables()) {}
};

}  // namespace Norvaskel
