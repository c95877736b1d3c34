#pragma once
// The base of the event sinks of the object kinds that have plug-in styles
// (symbols, radiators, equipment, electrical devices): the host's style
// requests are answered alike, with the parameters and the way a styled
// object takes each from the kind's own list. A kind that brings more over
// from its style when a styled object is updated overrides
// OnUpdatePluginStyleObject and ends with this one's answer.
#include <cstdint>

#include "core/host/PluginStyles.h"
#include "rvfc/RVParametricEventSink.h"

namespace Norvaskel {

class StyledObject_EventSink : public RVFC::RVParametric_EventSink {
public:
    using RVParametric_EventSink::RVParametric_EventSink;

    int32_t OnCreatePluginStyle(intptr_t argument) override;
    int32_t OnInitStyleParameters(RVHandle definition) override;
    int32_t OnEditPluginStyle(intptr_t argument) override;
    int32_t OnUpdatePluginStyleObject(intptr_t argument) override;
    int32_t OnStyleMessage64(intptr_t argument) override;

protected:
    // The kind's parameters a style may hold, each with its style mode.
    virtual StyleParameterList StyleParameters() const = 0;
};

}  // namespace Norvaskel
