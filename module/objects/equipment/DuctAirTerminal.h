#pragma once
#include "objects/equipment/EquipmentParameters.h"
#include "objects/equipment/EquipmentProviders.h"
#include "objects/equipment/MEPEquipment_EventSink.h"
#include "shared/SinkExtensions.h"

namespace Norvaskel {

// Parametric object "NK_AirTerminal".
class DuctAirTerminal : public SinkParametric<DuctAirTerminal_EventSink> {
public:
    static constexpr RVGUID kID = RVGUID::Parse("{1AE0940E-A32A-4E7A-9685-452EACF37C92}");

    explicit DuctAirTerminal(HostCallback* callback)
        : SinkParametric(callback, "NK_AirTerminal", 1, AirTerminalTables()) {}

protected:
    IEventSink* OfferProvider(const RVGUID& interfaceID) override { return m_providers.Offer(interfaceID); }

private:
    EquipmentProviders<CProviderShapePane_DuctAirTerminal, CProviderSelectSimilar_DuctAirTerminal> m_providers;
};

}  // namespace Norvaskel
