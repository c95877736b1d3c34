#pragma once
#include "objects/equipment/ConnectorExtension.h"
#include "objects/equipment/ConnectorParameters.h"
#include "objects/equipment/Connector_EventSink.h"

namespace Norvaskel {

// Parametric object "NK_PipeConnector".
class PipeConnector : public ConnectorExtension<PipeConnector_EventSink, CProviderShapePane_PipeConnector,
                                                PipeConnector_ProviderCursorHandles> {
public:
    static constexpr RVGUID kID = RVGUID::Parse("{15AC2763-746E-4DB7-BFE5-0273D3551182}");

    explicit PipeConnector(HostCallback* callback)
        : ConnectorExtension(callback, "NK_PipeConnector", 2, PipeConnectorTables()) {}
};

}  // namespace Norvaskel
