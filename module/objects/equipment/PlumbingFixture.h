#pragma once
#include "objects/equipment/EquipmentParameters.h"
#include "objects/equipment/EquipmentProviders.h"
#include "objects/equipment/MEPEquipment_EventSink.h"
#include "shared/SinkExtensions.h"

namespace Norvaskel {

// Parametric object "NK_PlumbingFixture".
class PlumbingFixture : public SinkParametric<PlumbingFixture_EventSink> {
public:
    static constexpr RVGUID kID = RVGUID::Parse("{882701E3-A24D-411A-9F7E-CB87E7F94F22}");

    explicit PlumbingFixture(HostCallback* callback)
        : SinkParametric(callback, "NK_PlumbingFixture", 1, PlumbingFixtureTables()) {}

protected:
    IEventSink* OfferProvider(const RVGUID& interfaceID) override { return m_providers.Offer(interfaceID); }

private:
    EquipmentProviders<CProviderShapePane_PlumbingFixture, CProviderSelectSimilar_PlumbingFixture> m_providers;
};

}  // namespace Norvaskel
