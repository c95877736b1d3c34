#pragma once
#include "objects/equipment/EquipmentParameters.h"
#include "objects/equipment/EquipmentProviders.h"
#include "objects/equipment/MEPEquipment_EventSink.h"
#include "shared/SinkExtensions.h"

namespace Norvaskel {

// Parametric object "NK_MechanicalEquipment".
class MechanicalEquipment : public SinkParametric<MechanicalEquipment_EventSink> {
public:
    static constexpr RVGUID kID = RVGUID::Parse("{AD84446F-1CE4-4E90-B8F1-CFF8B64425C7}");

    explicit MechanicalEquipment(HostCallback* callback)
        : SinkParametric(callback, "NK_MechanicalEquipment", 1, MechanicalEquipmentTables()) {}

protected:
    IEventSink* OfferProvider(const RVGUID& interfaceID) override { return m_providers.Offer(interfaceID); }

private:
    EquipmentProviders<CProviderShapePane_MechanicalEquipment, CProviderSelectSimilar_MechanicalEquipment> m_providers;
};

}  // namespace Norvaskel
