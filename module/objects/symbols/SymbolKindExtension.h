#pragma once
// The parametric object of a symbol-based kind (symbol objects, radiators):
// its declaration tables and event sink, and its Object Info pane and
// select-similar provider, each made on its first request and kept for the
// extension's life.
#include "IProviderShapePane.h"
#include "shared/KeptProvider.h"
#include "shared/SinkExtensions.h"

namespace Norvaskel {

template <class EventSink, class Pane, class SelectSimilar>
class SymbolKindExtension : public SinkParametric<EventSink> {
public:
    // The select-similar interface the symbol kinds offer.
    static constexpr RVGUID kSelectSimilarID = RVGUID::Parse("{DF7F5047-9C30-460A-A29C-13020B074D68}");

    using SinkParametric<EventSink>::SinkParametric;

protected:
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
