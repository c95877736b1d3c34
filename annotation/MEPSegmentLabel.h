#pragma once
#include "rvfc/RVExtension.h"
#include "rvfc/RVParametricEventSink.h"

namespace Norvaskel {

// The label's recalculation: it rebuilds its contents from its labelled object.
class MEPSegmentLabel_EventSink : public RVFC::RVParametric_EventSink {
public:
    using RVParametric_EventSink::RVParametric_EventSink;

    int32_t OnRecalculate() override;
    TXString GetToolUniversalName() override { return "tz_MEP Segment Label Tool"; }
};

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
};

}  // namespace Norvaskel
