#pragma once
// The Object Info pane of every electrical device type: identity and
// settings, a panel's own rows, the tag and operating-area controls, the
// symbol rows, and a connector block that steps through the device's
// electrical connectors and edits the current one (description, family,
// circuit, load balance, phase loads, load classification).
//
// One class serves all sixteen device types; each family's provider only sets
// the device type code, which chooses the rows. The connector rows read and
// write the current connector object inside the device, never the device; the
// pane recalculates nothing for them, so they take effect at the device's next
// recalculation. Buttons that change objects record them in the host's
// current undo step and open none of their own.
//
// The current connector index is taken modulo the list's length wherever it
// is used, and only while the list is not empty. It starts at 2^64 - 1 and
// becomes 0 when the widgets are declared; it survives re-attaching while an
// object is attached (so the user stays on the chosen connector, also when
// the host attaches the pane to each object an edit is for), and the first
// attach after a detach moves it to the first primary connector.
#include <cstdint>
#include <limits>
#include <vector>

#include "IResourceContent.h"
#include "RVCOM.h"
#include "core/kinds/Electrical.h"
#include "core/records/ConnectorData.h"
#include "rvfc/RVCOMPtr.h"
#include "ui/widgets/IProviderShapePane_MEP.h"

namespace Norvaskel {

class CPSP_ElectricalDevice : public IProviderShapePane_MEP {
public:
    CPSP_ElectricalDevice();

    bool DefineWidgets(int32_t objectTypeCode, IWidgetsProvider* widgets) override;
    void AttachObject(RVHandle object, const ShapePaneAttachFlags& flags) override;
    void DetachObject() override;
    void UpdateWidgets(IWidgetsProvider* widgets) override;
    bool UpdateWidgetStates(IWidgetsProvider* widgets) override;
    void OnWidgetEvent(const WidgetEventMessage& event, bool& recalculate, bool& accepted) override;
    bool OnWidgetChange(const WidgetChangeMessage& change) override;

    ElectricalDeviceType GetDeviceType() const { return m_deviceType; }
    bool GetDetail() const { return m_detail; }
    uint64_t GetCurrentConnectorIndex() const { return m_currentConnector; }
    const std::vector<ElectricalConnectorData>& GetConnectors() const { return m_connectors; }
    // The current connector; null when the list is empty.
    const ElectricalConnectorData* GetCurrentConnector() const;
    // The symbol list the symbol choosers offer; null when the host has none.
    IResourceContent* GetResourceContent() const { return m_content.get(); }

protected:
    ElectricalDeviceType m_deviceType = ElectricalDeviceType::kNone;

private:
    bool IsDefaultsRecord() const;
    bool IsPanel() const;
    bool IsPowerPanel() const;
    void SetFlags(IWidgetsProvider* widgets) const;
    void Show(IWidgetsProvider* widgets, const char* name, bool visible) const;
    void Enable(IWidgetsProvider* widgets, const char* name, bool enabled) const;
    void MoveConnectorRows(const WidgetChangeMessage& change) const;
    void ShowCircuitCount(const WidgetChangeMessage& change) const;

    // The buttons.
    void ManageOperatingAreas(bool& recalculate) const;
    void ChooseSymbol(const WidgetEventMessage& event, bool secondary, bool& recalculate) const;
    void ModifySymbol(const char* parameter) const;
    void Step(const WidgetEventMessage& event);
    void EditSystem() const;
    void RemoveFromSystem() const;

    ShapePaneAttachFlags m_attachFlags{};
    bool m_detail = false;
    std::vector<ElectricalConnectorData> m_connectors;
    uint64_t m_currentConnector = std::numeric_limits<uint64_t>::max();
    RVFC::RVCOMPtr<IResourceContent> m_content;
    bool m_contentSetUp = false;
};

// The pane of one device type.
template <ElectricalDeviceType type>
class DevicePane final : public RVCOMImpl<CPSP_ElectricalDevice> {
public:
    DevicePane() { m_deviceType = type; }
};

}  // namespace Norvaskel
