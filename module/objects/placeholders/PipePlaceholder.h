#pragma once
#include <memory>

#include "objects/placeholders/CProviderSelectSimilar_MEPPlaceholder.h"
#include "objects/placeholders/IProvider_MEPPlaceholder.h"
#include "objects/placeholders/MEPPlaceholder_EventSink.h"
#include "objects/placeholders/MEPPlaceholder_ProviderCursorHandles.h"
#include "objects/placeholders/PlaceholderParameters.h"
#include "rvfc/RVExtension.h"

namespace Norvaskel {

// Parametric object "NK_PipePlaceholder".
class PipePlaceholder : public RVFC::RVExtensionParametric {
public:
    static constexpr RVGUID kID = RVGUID::Parse("{CAD43811-47DE-4A44-901B-1F431CB721CC}");

    explicit PipePlaceholder(HostCallback* callback)
        : RVExtensionParametric(callback, "NK_PipePlaceholder", 1, PipePlaceholderTables()) {}

    // The event sink, and the select-similar provider and Object Info pane
    // made on their first request.
    IEventSink* GetProvider(const RVGUID& interfaceID) override {
        if (interfaceID == CProviderSelectSimilar_MEPPlaceholder::kID) {
            if (!m_selectSimilar) m_selectSimilar = std::make_unique<CProviderSelectSimilar_PipePlaceholder>();
            return m_selectSimilar.get();
        }
        if (interfaceID == RerureVidez::Extension::IProviderCursorHandles::kID) {
            if (!m_handles) m_handles = std::make_unique<MEPPlaceholder_ProviderCursorHandles>();
            return m_handles.get();
        }
        if (interfaceID == IProviderShapePane::kID) {
            if (!m_pane) m_pane = std::make_unique<CProvider_PipePlaceholder>();
            return m_pane.get();
        }
        return RVExtensionParametric::GetProvider(interfaceID);
    }

protected:
    RVFC::RVParametric_EventSink* CreateEventSink(HostCallback* context) override {
        return new PipePlaceholder_EventSink(context);
    }

private:
    std::unique_ptr<CProviderSelectSimilar_MEPPlaceholder> m_selectSimilar;
    std::unique_ptr<IProvider_MEPPlaceholder> m_pane;
    std::unique_ptr<MEPPlaceholder_ProviderCursorHandles> m_handles;
};

}  // namespace Norvaskel
