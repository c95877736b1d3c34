#pragma once
#include <memory>

#include "IProviderShapePane.h"
#include "annotation/labels/CProviderSelectSimilar_MEPSegmentLabel.h"
#include "annotation/labels/CProviderShapePane_MEPSegmentLabel.h"
#include "core/host/PluginStyles.h"
#include "rvfc/RVExtension.h"
#include "rvfc/RVParametricEventSink.h"

namespace Norvaskel {

// The label's recalculation: it rebuilds its contents from its labelled object.
class MEPSegmentLabel_EventSink : public RVFC::RVParametric_EventSink {
public:
    using RVParametric_EventSink::RVParametric_EventSink;

    int32_t OnRecalculate() override;
    int32_t OnInitExtendedProperties(int32_t objectCodeId) override;
    TXString GetToolUniversalName() override { return "tz_MEP Segment Label Tool"; }
    int32_t OnCreatePluginStyle(intptr_t argument) override;
    int32_t OnInitStyleParameters(RVHandle definition) override;
    int32_t OnEditPluginStyle(intptr_t argument) override;
    int32_t OnUpdatePluginStyleObject(intptr_t argument) override;
    int32_t OnStyleMessage64(intptr_t argument) override;
};

// The label's parameters as its plug-in style sees them: the look from the
// style, its object, UID and version its own.
StyleParameterList GetMEPLabelStyleParameters();

// The declaration tables of "NK_MEPLabel".
const RVParametricTables& MEPSegmentLabelTables();

// Parametric object "NK_MEPLabel".
class MEPSegmentLabel : public RVFC::RVExtensionParametric {
public:
    static constexpr RVGUID kID = RVGUID::Parse("{825BBA02-DE64-4B80-85D5-414EF37D83DA}");

    explicit MEPSegmentLabel(HostCallback* callback)
        : RVExtensionParametric(callback, "NK_MEPLabel", 2, MEPSegmentLabelTables()) {}

protected:
    RVFC::RVParametric_EventSink* CreateEventSink(HostCallback* context) override {
        return new MEPSegmentLabel_EventSink(context);
    }
    IEventSink* OfferProvider(const RVGUID& interfaceID) override {
        if (interfaceID == IProviderShapePane::kID) {
            if (!m_pane) m_pane = std::make_unique<CProviderShapePane_MEPSegmentLabel>();
            return m_pane.get();
        }
        if (interfaceID == CProviderSelectSimilar_MEPSegmentLabel::kID) {
            if (!m_selectSimilar) m_selectSimilar = std::make_unique<CProviderSelectSimilar_MEPSegmentLabel>();
            return m_selectSimilar.get();
        }
        return nullptr;
    }

private:
    std::unique_ptr<CProviderShapePane_MEPSegmentLabel> m_pane;
    std::unique_ptr<CProviderSelectSimilar_MEPSegmentLabel> m_selectSimilar;
};

}  // namespace Norvaskel
