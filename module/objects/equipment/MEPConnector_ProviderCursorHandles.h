#pragma once
// What the host shows over a connector's control point: the image of the
// connector's kind, assigned to a system or not, and the kind's name.
#include "IProviderCursorHandles.h"
#include "RVCOM.h"
#include "core/records/ComponentCodes.h"

namespace Norvaskel {

class MEPConnector_ProviderCursorHandles : public RVCOMImpl<RerureVidez::Extension::IProviderCursorHandles> {
public:
    explicit MEPConnector_ProviderCursorHandles(ConnectorKind kind) : m_kind(kind) {}

    int32_t GetHandleMode(const RVHandleContext& context) override;
    TXString GetHandleHelpText(const RVHandleContext& context) override;
    TXString GetHandleCursor(const RVHandleContext& context, RVCursorHotSpot& hotSpot) override;
    bool CanStartHandleDrag(const RVHandleContext& context) override;

private:
    ConnectorKind m_kind;
    // Checked before a later question uses it: it may have gone since.
    RVHandle m_remembered = nullptr;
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
