#pragma once
// The Object Info panes of the four connector types: settings,
// classification with the connector's system, flow or electrical data, and
// dimensions; rows shown by the connector's shape, flow configuration, loss
// method, system and electrical family; a warning when the flow leaves the
// connector's own bounds; one primary connector of a kind per equipment.
//
// One leaf per kind.
#include <cstdint>

#include "RVCOM.h"
#include "core/records/ComponentCodes.h"
#include "ui/widgets/ShapePane.h"

namespace Norvaskel {

class CProviderShapePane_MEPConnector : public ShapePane {
public:
    // `kind`: 0 electrical, 1 duct, 2 pipe, 3 cable carrier.
    explicit CProviderShapePane_MEPConnector(ConnectorKind kind);

    bool DefineWidgets(int32_t objectTypeCode, IWidgetsProvider* widgets) override;
    void AttachObject(RVHandle object, const ShapePaneAttachFlags& flags) override;
    void UpdateWidgets(IWidgetsProvider* widgets) override;
    void OnWidgetEvent(const WidgetEventMessage& event, bool& recalculate, bool& accepted) override;
    bool OnWidgetChange(const WidgetChangeMessage& change) override;

    ConnectorKind GetKind() const { return m_kind; }
    Discipline GetDiscipline() const { return m_discipline; }

private:
    void Show(IWidgetsProvider* widgets, const char* name, bool visible) const;
    void Enable(IWidgetsProvider* widgets, const char* name, bool enabled) const;

    ConnectorKind m_kind;
    Discipline m_discipline;
    ShapePaneAttachFlags m_context{};
};

template <ConnectorKind kind>
class CProviderShapePane_Connector final : public RVCOMImpl<CProviderShapePane_MEPConnector> {
public:
    CProviderShapePane_Connector() : RVCOMImpl<CProviderShapePane_MEPConnector>(kind) {}
};
using CProviderShapePane_ElectricalConnector = CProviderShapePane_Connector<ConnectorKind::kElectrical>;
using CProviderShapePane_DuctConnector = CProviderShapePane_Connector<ConnectorKind::kDuct>;
using CProviderShapePane_PipeConnector = CProviderShapePane_Connector<ConnectorKind::kPipe>;
using CProviderShapePane_CableCarrierConnector = CProviderShapePane_Connector<ConnectorKind::kCableCarrier>;

}  // namespace Norvaskel
