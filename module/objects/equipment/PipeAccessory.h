#pragma once
#include "objects/equipment/EquipmentParameters.h"
#include "objects/equipment/EquipmentProviders.h"
#include "objects/equipment/MEPEquipment_EventSink.h"
#include "shared/SinkExtensions.h"

namespace Norvaskel {

// Parametric object "NK_PipeAccessory".
class PipeAccessory : public SinkParametric<PipeAccessory_EventSink> {
public:
    static constexpr RVGUID kID = RVGUID::Parse("{A60EFB88-307E-4601-AC6B-D7DDFB05C2CB}");

    explicit PipeAccessory(HostCallback* callback)
        : SinkParametric(callback, "NK_PipeAccessory", 1, PipeAccessoryTables()) {}

protected:
    IEventSink* OfferProvider(const RVGUID& interfaceID) override { return m_providers.Offer(interfaceID); }

private:
    EquipmentProviders<CProviderShapePane_PipeAccessory, CProviderSelectSimilar_PipeAccessory> m_providers;
};

}  // namespace Norvaskel
