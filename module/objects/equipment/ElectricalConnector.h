#pragma once
#include "objects/equipment/ConnectorExtension.h"
#include "objects/equipment/ConnectorParameters.h"
#include "objects/equipment/Connector_EventSink.h"

namespace Norvaskel {

// Parametric object "NK_ElectricalConnector".
class ElectricalConnector
    : public ConnectorExtension<ElectricalConnector_EventSink, CProviderShapePane_ElectricalConnector,
                                ElectricalConnector_ProviderCursorHandles> {
public:
    static constexpr RVGUID kID = RVGUID::Parse("{A82378C3-32CA-4FE0-8D2C-8091DCAAD5B0}");

    explicit ElectricalConnector(HostCallback* callback)
        : ConnectorExtension(callback, "NK_ElectricalConnector", 1, ElectricalConnectorTables()) {}
};

}  // namespace Norvaskel
