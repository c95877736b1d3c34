#pragma once
#include <memory>

#include "objects/symbols/CProviderSelectSimilar_SymbolObject.h"
#include "objects/symbols/CProviderShapePane_SymbolObject.h"
#include "objects/symbols/SymbolObjectParameters.h"
#include "objects/symbols/SymbolObject_EventSink.h"
#include "rvfc/RVExtension.h"

namespace Norvaskel {

// Parametric object "NK_SymbolObject".
class SymbolObject : public RVFC::RVExtensionParametric {
public:
    static constexpr RVGUID kID = RVGUID::Parse("{9CC54FE5-67A6-4248-8E2A-5070EB5436BD}");
    static constexpr RVGUID kSelectSimilarID = RVGUID::Parse("{DF7F5047-9C30-460A-A29C-13020B074D68}");

    explicit SymbolObject(HostCallback* callback)
        : RVExtensionParametric(callback, "NK_SymbolObject", 1, SymbolObjectTables()) {}

protected:
    RVFC::RVParametric_EventSink* CreateEventSink(HostCallback* context) override {
        return new SymbolObject_EventSink(context);
    }
    IEventSink* OfferProvider(const RVGUID& interfaceID) override {
        if (interfaceID == IProviderShapePane::kID) {
            if (!m_pane) m_pane = std::make_unique<CProviderShapePane_SymbolObject>();
            return m_pane.get();
        }
        if (!(interfaceID == kSelectSimilarID)) return nullptr;
        if (!m_selectSimilar) m_selectSimilar = std::make_unique<CProviderSelectSimilar_SymbolObject>();
        return m_selectSimilar.get();
    }

private:
    std::unique_ptr<CProviderShapePane_SymbolObject> m_pane;
    std::unique_ptr<CProviderSelectSimilar_SymbolObject> m_selectSimilar;
};

}  // namespace Norvaskel
