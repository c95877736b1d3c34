#pragma once
// The parametric object of one placeholder discipline: its declaration
// tables and event sink, and the select-similar provider, cursor handles
// and Object Info pane, each made on its first request and kept for the
// extension's life.
#include "objects/BoundEventSink.h"
#include "objects/placeholders/CProviderSelectSimilar_MEPPlaceholder.h"
#include "objects/placeholders/IProvider_MEPPlaceholder.h"
#include "objects/placeholders/MEPPlaceholder_EventSink.h"
#include "objects/placeholders/MEPPlaceholder_ProviderCursorHandles.h"
#include "shared/KeptProvider.h"
#include "shared/SinkExtensions.h"

namespace Norvaskel {

template <Discipline discipline>
class PlaceholderExtension : public SinkParametric<BoundEventSink<MEPPlaceholder_EventSink, discipline>> {
    using Pane =
        CProvider_PathObject<IProvider_OfDiscipline<IProvider_MEPPlaceholder, discipline>, ComponentType::kPlaceholder>;

public:
    using SinkParametric<BoundEventSink<MEPPlaceholder_EventSink, discipline>>::SinkParametric;

protected:
    IEventSink* OfferProvider(const RVGUID& interfaceID) override {
        if (interfaceID == CProviderSelectSimilar_MEPPlaceholder::kID)
            return m_selectSimilar.template Get<CProviderSelectSimilar_Placeholder<discipline>>();
        if (interfaceID == RerureVidez::Extension::IProviderCursorHandles::kID) return m_handles.Get();
        if (interfaceID == IProviderShapePane::kID) return m_pane.template Get<Pane>();
        return nullptr;
    }

private:
    KeptProvider<CProviderSelectSimilar_MEPPlaceholder> m_selectSimilar;
    KeptProvider<IProvider_MEPPlaceholder> m_pane;
    KeptProvider<MEPPlaceholder_ProviderCursorHandles> m_handles;
};

}  // namespace Norvaskel
