#pragma once
#include <memory>

#include "objects/symbols/CProviderSelectSimilar_Radiator.h"
#include "objects/symbols/CProviderShapePane_Radiator.h"
#include "objects/symbols/CRadiatorObj_EventSink.h"
#include "objects/symbols/RadiatorParameters.h"
#include "rvfc/RVExtension.h"

namespace Norvaskel {

// Parametric object "NK_Radiator".
class CRadiatorObj : public RVFC::RVExtensionParametric {
public:
    static constexpr RVGUID kID = RVGUID::Parse("{DF8D0358-7998-4F26-89E4-DAC521F57527}");
    static constexpr RVGUID kSelectSimilarID = RVGUID::Parse("{DF7F5047-9C30-460A-A29C-13020B074D68}");

    explicit CRadiatorObj(HostCallback* callback)
        : RVExtensionParametric(callback, "NK_Radiator", 1, RadiatorTables()) {}

protected:
    RVFC::RVParametric_EventSink* CreateEventSink(HostCallback* context) override {
        return new CRadiatorObj_EventSink(context);
    }
    IEventSink* OfferProvider(const RVGUID& interfaceID) override {
        if (interfaceID == IProviderShapePane::kID) {
            if (!m_pane) m_pane = std::make_unique<CProviderShapePane_Radiator>();
            return m_pane.get();
        }
        if (interfaceID == kSelectSimilarID) {
            if (!m_selectSimilar) m_selectSimilar = std::make_unique<CProviderSelectSimilar_Radiator>();
            return m_selectSimilar.get();
        }
        return nullptr;
    }

private:
    std::unique_ptr<CProviderShapePane_Radiator> m_pane;
    std::unique_ptr<CProviderSelectSimilar_Radiator> m_selectSimilar;
};

}  // namespace Norvaskel
