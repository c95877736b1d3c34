#pragma once
// What the host shows over a connector's control point: the image of the
// connector's kind, assigned to a system or not, and the kind's name.
#include "core/records/ComponentCodes.h"
#include "objects/equipment/ConnectorImage_ProviderCursorHandles.h"

namespace Norvaskel {

class MEPConnector_ProviderCursorHandles : public ConnectorImage_ProviderCursorHandles {
public:
    explicit MEPConnector_ProviderCursorHandles(ConnectorKind kind) : m_kind(kind) {}

    TXString GetHandleHelpText(const RVHandleContext& context) override;
    bool CanStartHandleDrag(const RVHandleContext& /*context*/) override { return true; }

private:
    // The connector itself.
    RVHandle ConnectorAt(RVHandle object, int32_t index) const override;

    ConnectorKind m_kind;
};

template <ConnectorKind kind>
class ConnectorHandles final : public MEPConnector_ProviderCursorHandles {
public:
    ConnectorHandles() : MEPConnector_ProviderCursorHandles(kind) {}
};
using ElectricalConnector_ProviderCursorHandles = ConnectorHandles<ConnectorKind::kElectrical>;
using DuctConnector_ProviderCursorHandles = ConnectorHandles<ConnectorKind::kDuct>;
using PipeConnector_ProviderCursorHandles = ConnectorHandles<ConnectorKind::kPipe>;
using CableCarrierConnector_ProviderCursorHandles = ConnectorHandles<ConnectorKind::kCableCarrier>;

}  // namespace Norvaskel
