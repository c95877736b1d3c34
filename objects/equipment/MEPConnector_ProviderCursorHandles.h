#pragma once
// What the host shows over a connector's control point: the image of the
// connector's kind, assigned to a system or not, and the kind's name.
#include "IProviderCursorHandles.h"
#include "RVCOM.h"

namespace Norvaskel {

class MEPConnector_ProviderCursorHandles : public RVCOMImpl<RerureVidez::Extension::IProviderCursorHandles> {
public:
    // `kind`: 0 electrical, 1 duct, 2 pipe, 3 cable carrier.
    explicit MEPConnector_ProviderCursorHandles(int32_t kind) : m_kind(kind) {}

    int32_t GetHandleMode(const RVHandleContext& context) override;
    TXString GetHandleHelpText(const RVHandleContext& context) override;
    TXString GetHandleMessage(const RVHandleContext& context) override;
    TXString GetHandleCursor(const RVHandleContext& context, RVCursorHotSpot& hotSpot) override;
    bool CanStartHandleDrag(const RVHandleContext& context) override;

private:
    int32_t m_kind;
    // Checked before a later question uses it: it may have gone since.
    RVHandle m_remembered = nullptr;
};

template <int32_t kind>
class ConnectorHandles final : public MEPConnector_ProviderCursorHandles {
public:
    ConnectorHandles() : MEPConnector_ProviderCursorHandles(kind) {}
};
using ElectricalConnector_ProviderCursorHandles = ConnectorHandles<0>;
using DuctConnector_ProviderCursorHandles = ConnectorHandles<1>;
using PipeConnector_ProviderCursorHandles = ConnectorHandles<2>;
using CableCarrierConnector_ProviderCursorHandles = ConnectorHandles<3>;

}  // namespace Norvaskel
