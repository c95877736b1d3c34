#pragma once
// The event sink of the connector object types, bound to each kind by its
// extension: a recalculation runs through the connector wrapper of the kind;
// each declares its type's extended properties and names its tool.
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

}  // namespace Norvaskel
