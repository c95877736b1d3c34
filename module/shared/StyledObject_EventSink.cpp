/*
 * Answers the host's style requests by handing each argument to the matching result call. Only
 * parameter initialization does work of its own.
 */
#include "shared/StyledObject_EventSink.h"

namespace Norvaskel {

int32_t StyledObject_EventSink::OnCreatePluginStyle(intptr_t argument) { return CreatePluginStyleResult(argument); }

int32_t StyledObject_EventSink::OnInitStyleParameters(RVHandle definition) {
    // StyleParameters is pure virtual, so each derived kind supplies its own list here. The result
    // is always built from 0.
    RegisterStyleParameters(definition, StyleParameters());
    return InitStyleParametersResult(0);
}

int32_t StyledObject_EventSink::OnEditPluginStyle(intptr_t argument) { return EditPluginStyleResult(argument); }

int32_t StyledObject_EventSink::OnUpdatePluginStyleObject(intptr_t argument) {
    return UpdatePluginStyleObjectResult(argument);
}

int32_t StyledObject_EventSink::OnStyleMessage64(intptr_t argument) { return StyleMessage64Result(argument); }

}  // namespace Norvaskel
