#pragma once
// The parametric object of one placeholder discipline: its declaration
// tables and event sink, and the select-similar provider, cursor handles
// and Object Info pane, each made on its first request and kept for the
// extension's life.
#include <memory>

#include "objects/placeholders/CProviderSelectSimilar_MEPPlaceholder.h"
#include "objects/placeholders/IProvider_MEPPlaceholder.h"
#include "objects/placeholders/MEPPlaceholder_ProviderCursorHandles.h"
#include "rvfc/RVExtension.h"

namespace Norvaskel {

template <class EventSink, class SelectSimilar, class Pane>
class PlaceholderExtension : public RVFC::RVExtensionParametric {
public:
    PlaceholderExtension(HostCallback* callback, const char* universalName, const RVParametricTables& tables)
        : RVExtensionParametric(callback, universalName, 1, tables) {}

    IEventSink* GetProvider(const RVGUID& interfaceID) override {
        if (interfaceID == CProviderSelectSimilar_MEPPlaceholder::kID) return Provide<SelectSimilar>(m_selectSimilar);
        if (interfaceID == RerureVidez::Extension::IProviderCursorHandles::kID)
            return Provide<MEPPlaceholder_ProviderCursorHandles>(m_handles);
        if (interfaceID == IProviderShapePane::kID) return Provide<Pane>(m_pane);
        return RVExtensionParametric::GetProvider(interfaceID);
    }

protected:
    RVFC::RVParametric_EventSink* CreateEventSink(HostCallback* context) override { return new EventSink(context); }

private:
    template <class Kind, class Held>
    static Held* Provide(std::unique_ptr<Held>& held) {
        if (!held) held = std::make_unique<Kind>();
        return held.get();
    }

    std::unique_ptr<CProviderSelectSimilar_MEPPlaceholder> m_selectSimilar;
    std::unique_ptr<IProvider_MEPPlaceholder> m_pane;
    std::unique_ptr<MEPPlaceholder_ProviderCursorHandles> m_handles;
};

}  // namespace Norvaskel
