#pragma once
// Parametric object "NK_ClassLegend": it offers its Object Info pane, select
// similar and its control-point handles, each made on the first request.
#include <memory>

#include "IProviderCursorHandles.h"
#include "IProviderShapePane.h"
#include "annotation/legend/CProviderSelectSimilar_ClassLegend.h"
#include "annotation/legend/CProviderShapePane_ClassLegend.h"
#include "annotation/legend/ClassLegend_EventSink.h"
#include "annotation/legend/ClassLegend_ProviderCursorHandles.h"
#include "rvfc/RVExtension.h"

namespace Norvaskel {

class CClassLegendObj : public RVFC::RVExtensionParametric {
public:
    static constexpr RVGUID kID = RVGUID::Parse("{0A68164D-970B-4060-BA2D-28291A257245}");

    explicit CClassLegendObj(HostCallback* callback)
        : RVExtensionParametric(callback, "NK_ClassLegend", 1, ClassLegendTables()) {}

protected:
    RVFC::RVParametric_EventSink* CreateEventSink(HostCallback* context) override {
        return new ClassLegend_EventSink(context);
    }
    IEventSink* OfferProvider(const RVGUID& interfaceID) override {
        if (interfaceID == IProviderShapePane::kID) return Kept(m_pane);
        if (interfaceID == CProviderSelectSimilar_ClassLegend::kID) return Kept(m_selectSimilar);
        if (interfaceID == RerureVidez::Extension::IProviderCursorHandles::kID) return Kept(m_handles);
        return nullptr;
    }

private:
    template <class Provider>
    static Provider* Kept(std::unique_ptr<Provider>& provider) {
        if (!provider) provider = std::make_unique<Provider>();
        return provider.get();
    }

    std::unique_ptr<CProviderShapePane_ClassLegend> m_pane;
    std::unique_ptr<CProviderSelectSimilar_ClassLegend> m_selectSimilar;
    std::unique_ptr<ClassLegend_ProviderCursorHandles> m_handles;
};

}  // namespace Norvaskel
