#pragma once
// The parametric object of a symbol-based kind (symbol objects, radiators):
// its declaration tables and event sink, and its Object Info pane and
// select-similar provider, each made on its first request and kept for the
// extension's life.
#include "IProviderShapePane.h"
#include "rvfc/RVExtension.h"
#include "shared/KeptProvider.h"

namespace Norvaskel {

template <class EventSink, class Pane, class SelectSimilar>
class SymbolKindExtension : public RVFC::RVExtensionParametric {
public:
    // The select-similar interface the symbol kinds offer.
    static constexpr RVGUID kSelectSimilarID = RVGUID::Parse("{DF7F5047-9C30-460A-A29C-13020B074D68}");

    SymbolKindExtension(HostCallback* callback, const char* universalName, const RVParametricTables& tables)
        : RVExtensionParametric(callback, universalName, 1, tables) {}

protected:
    RVFC::RVParametric_EventSink* CreateEventSink(HostCallback* context) override { return new EventSink(context); }
    IEventSink* OfferProvider(const RVGUID& interfaceID) override {
        if (interfaceID == IProviderShapePane::kID) return m_pane.Get();
        if (interfaceID == kSelectSimilarID) return m_selectSimilar.Get();
        return nullptr;
    }

private:
    KeptProvider<Pane> m_pane;
    KeptProvider<SelectSimilar> m_selectSimilar;
};

}  // namespace Norvaskel
