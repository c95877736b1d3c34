#pragma once
#include "objects/equipment/ConnectorParameters.h"
#include "objects/equipment/Connector_EventSink.h"
#include "rvfc/RVExtension.h"

namespace Norvaskel {

// Parametric object "NK_CableCarrierConnector".
class CableCarrierConnector : public RVFC::RVExtensionParametric {
public:
    static constexpr RVGUID kID = RVGUID::Parse("{FC8F1CE3-3895-4470-81EC-A06ED3AE301D}");

    explicit CableCarrierConnector(HostCallback* callback)
        : RVExtensionParametric(callback, "NK_CableCarrierConnector", 1, CableCarrierConnectorTables()) {}

protected:
    RVFC::RVParametric_EventSink* CreateEventSink(HostCallback* context) override {
        return new CableCarrierConnector_EventSink(context);
    }
};

}  // namespace Norvaskel
