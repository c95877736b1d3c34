#pragma once
// The event sinks of the four connector object types: a recalculation runs
// through the connector wrapper of the kind; each declares its type's
// extended properties and names its tool.
#include <cstdint>

#include "core/records/ComponentCodes.h"
#include "rvfc/RVParametricEventSink.h"

namespace Norvaskel {

class MEPConnector_EventSink : public RVFC::RVParametric_EventSink {
public:
    MEPConnector_EventSink(HostCallback* context, ConnectorKind kind) : RVParametric_EventSink(context), m_kind(kind) {}

    int32_t OnRecalculate() override;
    int32_t OnInitExtendedProperties(int32_t objectCodeId) override;
    TXString GetToolUniversalName() override;

private:
    ConnectorKind m_kind;
};

class DuctConnector_EventSink final : public MEPConnector_EventSink {
public:
    explicit DuctConnector_EventSink(HostCallback* context) : MEPConnector_EventSink(context, ConnectorKind::kDuct) {}
};
class PipeConnector_EventSink final : public MEPConnector_EventSink {
public:
    explicit PipeConnector_EventSink(HostCallback* context) : MEPConnector_EventSink(context, ConnectorKind::kPipe) {}
};
class ElectricalConnector_EventSink final : public MEPConnector_EventSink {
public:
    explicit ElectricalConnector_EventSink(HostCallback* context)
        : MEPConnector_EventSink(context, ConnectorKind::kElectrical) {}
};
class CableCarrierConnector_EventSink final : public MEPConnector_EventSink {
public:
    explicit CableCarrierConnector_EventSink(HostCallback* context)
        : MEPConnector_EventSink(context, ConnectorKind::kCableCarrier) {}
};

}  // namespace Norvaskel
