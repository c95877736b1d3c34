#pragma once
#include "objects/equipment/EquipmentParameters.h"
#include "objects/equipment/EquipmentProviders.h"
#include "objects/equipment/MEPEquipment_EventSink.h"
#include "rvfc/RVExtension.h"

namespace Norvaskel {

// Parametric object "NK_PipeAccessory".
class PipeAccessory : public RVFC::RVExtensionParametric {
public:
    static constexpr RVGUID kID = RVGUID::Parse("{A60EFB88-307E-4601-AC6B-D7DDFB05C2CB}");

    explicit PipeAccessory(HostCallback* callback)
        : RVExtensionParametric(callback, "NK_PipeAccessory", 1, PipeAccessoryTables()) {}

protected:
    RVFC::RVParametric_EventSink* CreateEventSink(HostCallback* context) override {
        return new PipeAccessory_EventSink(context);
    }
    IEventSink* OfferProvider(const RVGUID& interfaceID) override { return m_providers.Offer(interfaceID); }

private:
    EquipmentProviders<CProviderShapePane_PipeAccessory, CProviderSelectSimilar_PipeAccessory> m_providers;
};

}  // namespace Norvaskel
