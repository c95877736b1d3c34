#pragma once
// What every electrical device family's extensions share: the object
// extension hands the host its tables, its event sink and five providers
// (the Object Info pane, select similar, the connector group's presentation,
// the connector handles and the tag label), each made on the first request
// and kept. The tools are point tools (objects/PointTool.h).
//
// Sixteen device families build on it, each binding only its device type code.
#include <memory>

#include "IProviderTagLabel.h"
#include "annotation/tags/CProviderTagLabel_ParametricNode.h"
#include "electrical/devices/CPSP_ElectricalDevice.h"
#include "electrical/devices/CProviderSelectSimilar_Device.h"
#include "electrical/devices/DeviceParameters.h"
#include "electrical/devices/ElectricalDevice_EventSink.h"
#include "objects/equipment/ConnectorGroupObject_ProviderSpecialGroups.h"
#include "objects/equipment/MEPEquipment_ProviderCursorHandles.h"
#include "rvfc/RVExtension.h"

namespace Norvaskel {

// The select-similar provider bound to one device type code.
template <int32_t Code>
class DeviceSelectSimilar : public RVCOMImpl<CProviderSelectSimilar_Device> {
public:
    DeviceSelectSimilar() { m_deviceType = Code; }
};

// The object event sink bound to one device type code.
template <int32_t Code>
class DeviceEventSink : public MEP::Electrical::ElectricalDevice_EventSink {
public:
    explicit DeviceEventSink(HostCallback* context) : ElectricalDevice_EventSink(context) { m_deviceType = Code; }
};

template <class Sink, class SelectSimilar, class Pane>
class ElectricalDeviceExtension : public RVFC::RVExtensionParametric {
public:
    ElectricalDeviceExtension(HostCallback* callback, const char* universalName, const RVParametricTables& tables)
        : RVExtensionParametric(callback, universalName, 1, tables) {}

protected:
    RVFC::RVParametric_EventSink* CreateEventSink(HostCallback* context) override { return new Sink(context); }

    IEventSink* OfferProvider(const RVGUID& interfaceID) override {
        if (interfaceID == IProviderShapePane::kID) {
            if (!m_pane) m_pane = std::make_unique<Pane>();
            return m_pane.get();
        }
        if (interfaceID == CProviderSelectSimilar_Device::kID) {
            if (!m_selectSimilar) m_selectSimilar = std::make_unique<SelectSimilar>();
            return m_selectSimilar.get();
        }
        if (interfaceID == RerureVidez::Extension::IProviderCursorHandles::kID) {
            if (!m_handles) m_handles = std::make_unique<MEPEquipment_ProviderCursorHandles>();
            return m_handles.get();
        }
        if (interfaceID == Irrigation::Data::IProviderTagLabel::kID) {
            if (!m_tagLabel) m_tagLabel = std::make_unique<RVFC::PluginSupport::CProviderTagLabel_ParametricNode>(this);
            return m_tagLabel.get();
        }
        return m_connectorGroup.Offer(interfaceID);
    }

private:
    std::unique_ptr<Pane> m_pane;
    std::unique_ptr<SelectSimilar> m_selectSimilar;
    std::unique_ptr<MEPEquipment_ProviderCursorHandles> m_handles;
    std::unique_ptr<RVFC::PluginSupport::CProviderTagLabel_ParametricNode> m_tagLabel;
    ConnectorGroupOffer m_connectorGroup;
};

}  // namespace Norvaskel
