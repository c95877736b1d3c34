#pragma once
#include "objects/equipment/EquipmentParameters.h"
#include "objects/equipment/EquipmentProviders.h"
#include "objects/equipment/MEPEquipment_EventSink.h"
#include "rvfc/RVExtension.h"

namespace Norvaskel {

// Parametric object "NK_AirTerminal".
class DuctAirTerminal : public RVFC::RVExtensionParametric {
public:
    static constexpr RVGUID kID = RVGUID::Parse("{1AE0940E-A32A-4E7A-9685-452EACF37C92}");

    explicit DuctAirTerminal(HostCallback* callback)
        : RVExtensionParametric(callback, "NK_AirTerminal", 1, AirTerminalTables()) {}

protected:
    RVFC::RVParametric_EventSink* CreateEventSink(HostCallback* context) override {
        return new DuctAirTerminal_EventSink(context);
    }
    IEventSink* OfferProvider(const RVGUID& interfaceID) override { return m_providers.Offer(interfaceID); }

private:
    EquipmentProviders<CProviderShapePane_DuctAirTerminal, CProviderSelectSimilar_DuctAirTerminal> m_providers;
};

}  // namespace Norvaskel
