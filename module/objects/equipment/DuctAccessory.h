#pragma once
#include "objects/equipment/EquipmentParameters.h"
#include "objects/equipment/EquipmentProviders.h"
#include "objects/equipment/MEPEquipment_EventSink.h"
#include "shared/SinkExtensions.h"

namespace Norvaskel {

// Parametric object "NK_DuctAccessory".
class DuctAccessory : public SinkParametric<DuctAccessory_EventSink> {
public:
    static constexpr RVGUID kID = RVGUID::Parse("{71EFDB05-6149-49CD-893A-ACB64E6E13B7}");

    explicit DuctAccessory(HostCallback* callback)
        : SinkParametric(callback, "NK_DuctAccessory", 1, DuctAccessoryTables()) {}

protected:
    IEventSink* OfferProvider(const RVGUID& interfaceID) override { return m_providers.Offer(interfaceID); }

private:
    EquipmentProviders<CProviderShapePane_DuctAccessory, CProviderSelectSimilar_DuctAccessory> m_providers;
};

}  // namespace Norvaskel
