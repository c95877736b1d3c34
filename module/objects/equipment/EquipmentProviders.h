#pragma once
// The providers an equipment extension offers, each made on the host's first
// request for its interface and kept: the Object Info pane, the
// select-similar provider, the connector handles and the connector group's presentation.
#include "IProviderShapePane.h"
#include "objects/equipment/CProviderSelectSimilar_MEPEquipment.h"
#include "objects/equipment/CProviderShapePane_MEPEquipment.h"
#include "objects/equipment/ConnectorGroupObject_ProviderSpecialGroups.h"
#include "objects/equipment/MEPEquipment_ProviderCursorHandles.h"
#include "shared/KeptProvider.h"

namespace Norvaskel {

template <class Pane>
class EquipmentProviders {
public:
    IEventSink* Offer(const RVGUID& interfaceID) {
        if (interfaceID == IProviderShapePane::kID) return m_pane.Get();
        if (interfaceID == CProviderSelectSimilar_MEPEquipment::kID) return m_selectSimilar.Get();
        if (interfaceID == RerureVidez::Extension::IProviderCursorHandles::kID) return m_handles.Get();
        return m_connectorGroup.Offer(interfaceID);
    }

private:
    KeptProvider<Pane> m_pane;
    KeptProvider<CProviderSelectSimilar_Equipment> m_selectSimilar;
    KeptProvider<MEPEquipment_ProviderCursorHandles> m_handles;
    ConnectorGroupOffer m_connectorGroup;
};

}  // namespace Norvaskel
