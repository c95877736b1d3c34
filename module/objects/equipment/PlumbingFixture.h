#pragma once
#include "objects/equipment/EquipmentParameters.h"
#include "objects/equipment/EquipmentProviders.h"
#include "objects/equipment/MEPEquipment_EventSink.h"
#include "rvfc/RVExtension.h"

namespace Norvaskel {

// Parametric object "NK_PlumbingFixture".
class PlumbingFixture : public RVFC::RVExtensionParametric {
public:
    static constexpr RVGUID kID = RVGUID::Parse("{882701E3-A24D-411A-9F7E-CB87E7F94F22}");

    explicit PlumbingFixture(HostCallback* callback)
        : RVExtensionParametric(callback, "NK_PlumbingFixture", 1, PlumbingFixtureTables()) {}

protected:
    RVFC::RVParametric_EventSink* CreateEventSink(HostCallback* context) override {
        return new PlumbingFixture_EventSink(context);
    }
    IEventSink* OfferProvider(const RVGUID& interfaceID) override { return m_providers.Offer(interfaceID); }

private:
    EquipmentProviders<CProviderShapePane_PlumbingFixture, CProviderSelectSimilar_PlumbingFixture> m_providers;
};

}  // namespace Norvaskel
