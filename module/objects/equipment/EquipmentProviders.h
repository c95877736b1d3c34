#pragma once
// The providers an equipment extension offers, each made on the host's first
// request for its interface and kept: the Object Info pane, the
// select-similar provider, the connector handles and the connector group's presentation.
#include <memory>

#include "IProviderShapePane.h"
#include "objects/equipment/CProviderSelectSimilar_MEPEquipment.h"
#include "objects/equipment/CProviderShapePane_MEPEquipment.h"
#include "objects/equipment/ConnectorGroupObject_ProviderSpecialGroups.h"
#include "objects/equipment/MEPEquipment_ProviderCursorHandles.h"

namespace Norvaskel {

template <class Pane, class SelectSimilar>
class EquipmentProviders {
public:
    IEventSink* Offer(const RVGUID& interfaceID) {
        if (interfaceID == IProviderShapePane::kID) {
            if (!m_pane) m_pane = std::make_unique<Pane>();
            return m_pane.get();
        }
        if (interfaceID == CProviderSelectSimilar_MEPEquipment::kID) {
            if (!m_selectSimilar) m_selectSimilar = std::make_unique<SelectSimilar>();
            return m_selectSimilar.get();
        }
        if (interfaceID == RerureVidez::Extension::IProviderCursorHandles::kID) {
            if (!m_handles) m_handles = std::make_unique<MEPEquipment_ProviderCursorHandles>();
            return m_handles.get();
        }
        return m_connectorGroup.Offer(interfaceID);
    }

private:
    std::unique_ptr<Pane> m_pane;
    std::unique_ptr<SelectSimilar> m_selectSimilar;
    std::unique_ptr<MEPEquipment_ProviderCursorHandles> m_handles;
    ConnectorGroupOffer m_connectorGroup;
};

}  // namespace Norvaskel
