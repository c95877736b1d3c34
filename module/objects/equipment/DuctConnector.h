#pragma once
#include "objects/equipment/ConnectorExtension.h"
#include "objects/equipment/ConnectorParameters.h"
#include "objects/equipment/Connector_EventSink.h"

namespace Norvaskel {

// Parametric object "NK_DuctConnector".
class DuctConnector : public ConnectorExtension<DuctConnector_EventSink, CProviderShapePane_DuctConnector,
                                                DuctConnector_ProviderCursorHandles> {
public:
    static constexpr RVGUID kID = RVGUID::Parse("{859B674A-959D-4A08-8F06-B3FF28F97336}");

    explicit DuctConnector(HostCallback* callback)
        : ConnectorExtension(callback, "NK_DuctConnector", 3, DuctConnectorTables()) {}
};

}  // namespace Norvaskel
