#pragma once
// What every electrical device family's extensions share: the object
// extension hands the host its tables, its event sink and five providers
// (the Object Info pane, select similar, the connector group's presentation,
// the connector handles and the tag label), each made on the first request
// and kept. The tools are point tools (shared/PointTool.h).
//
// Sixteen device families build on it, each binding only its device type code.
#include "IProviderTagLabel.h"
#include "annotation/tags/CProviderTagLabel_ParametricNode.h"
#include "electrical/devices/CPSP_ElectricalDevice.h"
#include "electrical/devices/CProviderSelectSimilar_Device.h"
#include "electrical/devices/DeviceParameters.h"
#include "electrical/devices/ElectricalDevice_EventSink.h"
#include "objects/equipment/ConnectorGroupObject_ProviderSpecialGroups.h"
#include "objects/equipment/MEPEquipment_ProviderCursorHandles.h"
#include "rvfc/RVExtension.h"
#include "shared/KeptProvider.h"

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
        if (interfaceID == IProviderShapePane::kID) return m_pane.Get();
        if (interfaceID == CProviderSelectSimilar_Device::kID) return m_selectSimilar.Get();
        if (interfaceID == RerureVidez::Extension::IProviderCursorHandles::kID) return m_handles.Get();
        if (interfaceID == Irrigation::Data::IProviderTagLabel::kID) return m_tagLabel.Get(this);
        return m_connectorGroup.Offer(interfaceID);
    }

private:
    KeptProvider<Pane> m_pane;
    KeptProvider<SelectSimilar> m_selectSimilar;
    KeptProvider<MEPEquipment_ProviderCursorHandles> m_handles;
    KeptProvider<RVFC::PluginSupport::CProviderTagLabel_ParametricNode> m_tagLabel;
    ConnectorGroupOffer m_connectorGroup;
};

}  // namespace Norvaskel
