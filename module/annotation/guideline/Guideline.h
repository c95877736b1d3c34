#pragma once
#include <memory>

#include "annotation/guideline/CProviderSelectSimilar_Guideline.h"
#include "annotation/guideline/Guideline_EventSink.h"
#include "rvfc/RVExtension.h"

namespace Norvaskel {

// Parametric object "NK_Guideline"; it offers select similar and no pane.
class Guideline : public RVFC::RVExtensionParametric {
public:
    static constexpr RVGUID kID = RVGUID::Parse("{335F507B-61E7-4822-B960-820FC857947C}");

    explicit Guideline(HostCallback* callback)
        : RVExtensionParametric(callback, "NK_Guideline", 1, GuidelineTables()) {}

protected:
    RVFC::RVParametric_EventSink* CreateEventSink(HostCallback* context) override {
        return new Guideline_EventSink(context);
    }
    IEventSink* OfferProvider(const RVGUID& interfaceID) override {
        if (!(interfaceID == CProviderSelectSimilar_Guideline::kID)) return nullptr;
        if (!m_selectSimilar) m_selectSimilar = std::make_unique<CProviderSelectSimilar_Guideline>();
        return m_selectSimilar.get();
    }

private:
    std::unique_ptr<CProviderSelectSimilar_Guideline> m_selectSimilar;
};

}  // namespace Norvaskel
