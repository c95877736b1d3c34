#pragma once
// The providers an equipment extension offers, each made on the host's first
// request for its interface and kept: the Object Info pane, the
// select-similar provider and the connector group's presentation.
#include <memory>

#include "IProviderShapePane.h"
#include "objects/equipment/CProviderSelectSimilar_MEPEquipment.h"
#include "objects/equipment/CProviderShapePane_MEPEquipment.h"
#include "objects/equipment/ConnectorGroupObject_ProviderSpecialGroups.h"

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
        return m_connectorGroup.Offer(interfaceID);
    }

private:
    std::unique_ptr<Pane> m_pane;
    std::unique_ptr<SelectSimilar> m_selectSimilar;
    ConnectorGroupOffer m_connectorGroup;
};

}  // namespace Norvaskel
