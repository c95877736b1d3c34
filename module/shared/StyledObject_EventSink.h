#pragma once
// The base of the event sinks of the object kinds that have plug-in styles
// (symbols, radiators, equipment, electrical devices, guidelines, class
// legends, segment labels): the host's style
// requests are answered alike, with the parameters and the way a styled
// object takes each from the kind's own list. A kind that brings more over
// from its style when a styled object is updated overrides
// OnUpdatePluginStyleObject and ends with this one's answer.
#include <cstdint>

#include "core/host/PluginStyles.h"
#include "core/kinds/Kind.h"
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

// The sink of a styled kind that its tool (`Kind::Tool`) places and whose
// style may hold the parameters `styleParameters` lists.
template <NamedKind Kind, StyleParameterList (*styleParameters)()>
class StyledKind_EventSink : public StyledObject_EventSink {
public:
    using StyledObject_EventSink::StyledObject_EventSink;

    TXString GetToolUniversalName() override { return Kind::Tool::kName; }

protected:
    StyleParameterList StyleParameters() const override { return styleParameters(); }
};

}  // namespace Norvaskel
