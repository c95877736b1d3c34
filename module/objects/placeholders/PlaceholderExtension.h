#pragma once
// The parametric object of one placeholder discipline: its declaration
// tables and event sink, and the select-similar provider, cursor handles
// and Object Info pane, each made on its first request and kept for the
// extension's life.
#include "objects/placeholders/CProviderSelectSimilar_MEPPlaceholder.h"
#include "objects/placeholders/IProvider_MEPPlaceholder.h"
#include "objects/placeholders/MEPPlaceholder_ProviderCursorHandles.h"
#include "rvfc/RVExtension.h"
#include "shared/KeptProvider.h"

namespace Norvaskel {

template <class EventSink, class SelectSimilar, class Pane>
class PlaceholderExtension : public RVFC::RVExtensionParametric {
public:
    PlaceholderExtension(HostCallback* callback, const char* universalName, const RVParametricTables& tables)
        : RVExtensionParametric(callback, universalName, 1, tables) {}

    IEventSink* GetProvider(const RVGUID& interfaceID) override {
        if (interfaceID == CProviderSelectSimilar_MEPPlaceholder::kID)
            return m_selectSimilar.template Get<SelectSimilar>();
        if (interfaceID == RerureVidez::Extension::IProviderCursorHandles::kID) return m_handles.Get();
        if (interfaceID == IProviderShapePane::kID) return m_pane.template Get<Pane>();
        return RVExtensionParametric::GetProvider(interfaceID);
    }

protected:
    RVFC::RVParametric_EventSink* CreateEventSink(HostCallback* context) override { return new EventSink(context); }

private:
    KeptProvider<CProviderSelectSimilar_MEPPlaceholder> m_selectSimilar;
    KeptProvider<IProvider_MEPPlaceholder> m_pane;
    KeptProvider<MEPPlaceholder_ProviderCursorHandles> m_handles;
};

}  // namespace Norvaskel
