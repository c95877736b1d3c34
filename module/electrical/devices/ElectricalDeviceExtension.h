#pragma once
// What every electrical device family's extensions share: the object
// extension hands the host its tables, its event sink and five providers
// (the Object Info pane, select similar, the connector group's presentation,
// the connector handles and the tag label), each made on the first request
// and kept. The tools are point tools (shared/PointTool.h).
//
// Each of the sixteen device kinds is this template with what is its own: its
// kind (`Kinds::<Kind>`: GUID, universal name and the device type that the
// sink, the pane and select similar carry) and, for the panels, its tables.
#include "electrical/ElectricalProvidersOffer.h"
#include "electrical/devices/CPSP_ElectricalDevice.h"
#include "electrical/devices/CProviderSelectSimilar_Device.h"
#include "electrical/devices/DeviceParameters.h"
#include "electrical/devices/ElectricalDevice_EventSink.h"
#include "objects/equipment/ConnectorGroupObject_ProviderSpecialGroups.h"
#include "objects/equipment/MEPEquipment_ProviderCursorHandles.h"
#include "shared/ParametricKind.h"

namespace Norvaskel {

// The select-similar provider bound to one device type.
template <ElectricalDeviceType type>
class DeviceSelectSimilar final : public RVCOMImpl<CProviderSelectSimilar_Device> {
public:
    DeviceSelectSimilar() { m_deviceType = type; }
};

// The object event sink bound to one device type.
template <ElectricalDeviceType type>
class DeviceEventSink final : public MEP::Electrical::ElectricalDevice_EventSink {
public:
    explicit DeviceEventSink(HostCallback* context) : ElectricalDevice_EventSink(context) { m_deviceType = type; }
};

// The tables of a device kind other than a panel.
template <ElectricalDeviceType type>
const RVParametricTables& TypedDeviceTables() {
    return *DeviceTables(type);
}

template <RegisteredKind Kind, const RVParametricTables& (*Tables)() = TypedDeviceTables<Kind::kDeviceType>>
class ElectricalDeviceExtension final : public ParametricKind<Kind, Tables, DeviceEventSink<Kind::kDeviceType>> {
public:
    using ElectricalDeviceExtension::ParametricKind::ParametricKind;

protected:
    IEventSink* OfferProvider(const RVGUID& interfaceID) override {
        if (IEventSink* provider = m_providers.Offer(interfaceID, this)) return provider;
        return m_connectorGroup.Offer(interfaceID);
    }

private:
    ElectricalProvidersOffer<DevicePane<Kind::kDeviceType>, DeviceSelectSimilar<Kind::kDeviceType>,
                             MEPEquipment_ProviderCursorHandles>
        m_providers;
    ConnectorGroupOffer m_connectorGroup;
};

}  // namespace Norvaskel
