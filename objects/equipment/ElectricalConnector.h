#pragma once
#include "objects/equipment/ConnectorParameters.h"
#include "objects/equipment/Connector_EventSink.h"
#include "rvfc/RVExtension.h"

namespace Norvaskel {

// Parametric object "NK_ElectricalConnector".
class ElectricalConnector : public RVFC::RVExtensionParametric {
public:
    static constexpr RVGUID kID = RVGUID::Parse("{A82378C3-32CA-4FE0-8D2C-8091DCAAD5B0}");

    explicit ElectricalConnector(HostCallback* callback)
        : RVExtensionParametric(callback, "NK_ElectricalConnector", 1, ElectricalConnectorTables()) {}

protected:
    RVFC::RVParametric_EventSink* CreateEventSink(HostCallback* context) override {
        return new ElectricalConnector_EventSink(context);
    }
};

}  // namespace Norvaskel
