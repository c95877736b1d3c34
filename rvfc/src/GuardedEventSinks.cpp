/*
 * Wraps a parametric sink and a tool sink so that each host callback runs inside GuardHostCall.
 * Callbacks that return a value also pass the guard an answer to give when the sink's call does
 * not complete, chosen to match what a sink that ignores the event would say. GuardedTarget lets
 * code holding a possibly wrapped sink reach the sink underneath.
 */
#include "rvfc/GuardedEventSinks.h"

#include "rvfc/RVToolEventSink.h"

namespace RVFC {

void GuardedParametricSink::SetCurrentObject(RVHandle object) {
    GuardHostCall([&] { m_sink.SetCurrentObject(object); });
}

int32_t GuardedParametricSink::OnRecalculate() {
    // A recalculation that does not complete reports RVRecalculateResult::kFailed rather than 0.
    return GuardHostCall([&] { return m_sink.OnRecalculate(); }, RVRecalculateResult::kFailed);
}

int32_t GuardedParametricSink::OnInitExtendedProperties(int32_t objectCodeId) {
    // 0 is the stand-by answer for the property, state, special-edit and style callbacks here.
    return GuardHostCall([&] { return m_sink.OnInitExtendedProperties(objectCodeId); }, 0);
}

int32_t GuardedParametricSink::OnObjectStateChange(const RVObjectStateEvent& event) {
    return GuardHostCall([&] { return m_sink.OnObjectStateChange(event); }, 0);
}

int32_t GuardedParametricSink::OnDrag(const RVDragEvent& event) {
    // The host's own answer, as a sink gives that does not handle drags.
    return GuardHostCall([&] { return m_sink.OnDrag(event); }, event.message);
}

TXString GuardedParametricSink::GetToolUniversalName() {
    // An empty name is the answer when the sink's call does not finish.
    return GuardHostCall([&] { return m_sink.GetToolUniversalName(); }, TXString());
}

bool GuardedParametricSink::AllowWorksheetEdit(const TXString& parameter) {
    // A sink that cannot tell keeps the parameter from a worksheet's change.
    return GuardHostCall([&] { return m_sink.AllowWorksheetEdit(parameter); }, false);
}

void GuardedParametricSink::OnContextMenuInit(IContextMenuBuilder* builder) {
    GuardHostCall([&] { m_sink.OnContextMenuInit(builder); });
}

void GuardedParametricSink::OnContextMenuCommand(const RVContextMenuEvent& event) {
    GuardHostCall([&] { m_sink.OnContextMenuCommand(event); });
}

int32_t GuardedParametricSink::OnSpecialEdit(RVSpecialEditEvent& event) {
    return GuardHostCall([&] { return m_sink.OnSpecialEdit(event); }, 0);
}

int32_t GuardedParametricSink::OnCreatePluginStyle(intptr_t argument) {
    return GuardHostCall([&] { return m_sink.OnCreatePluginStyle(argument); }, 0);
}

int32_t GuardedParametricSink::OnInitStyleParameters(RVHandle definition) {
    return GuardHostCall([&] { return m_sink.OnInitStyleParameters(definition); }, 0);
}

int32_t GuardedParametricSink::OnEditPluginStyle(intptr_t argument) {
    return GuardHostCall([&] { return m_sink.OnEditPluginStyle(argument); }, 0);
}

int32_t GuardedParametricSink::OnUpdatePluginStyleObject(intptr_t argument) {
    return GuardHostCall([&] { return m_sink.OnUpdatePluginStyleObject(argument); }, 0);
}

int32_t GuardedParametricSink::OnStyleMessage64(intptr_t argument) {
    return GuardHostCall([&] { return m_sink.OnStyleMessage64(argument); }, 0);
}

bool GuardedToolSink::OnToolActivate(bool restored) {
    // A tool that fails to start stays inactive.
    return GuardHostCall([&] { return m_sink.OnToolActivate(restored); }, false);
}

void GuardedToolSink::OnToolDeactivate() {
    // Void callbacks give the guard no answer to fall back on.
    GuardHostCall([&] { m_sink.OnToolDeactivate(); });
}

void GuardedToolSink::OnMouseMove() {
    GuardHostCall([&] { m_sink.OnMouseMove(); });
}

void GuardedToolSink::OnAddPoint() {
    GuardHostCall([&] { m_sink.OnAddPoint(); });
}

void GuardedToolSink::OnDoubleClick() {
    GuardHostCall([&] { m_sink.OnDoubleClick(); });
}

void GuardedToolSink::OnComplete() {
    GuardHostCall([&] { m_sink.OnComplete(); });
}

void GuardedToolSink::OnCancel() {
    GuardHostCall([&] { m_sink.OnCancel(); });
}

void GuardedToolSink::OnModeBarChange(int32_t group, int32_t newValue, int32_t oldValue) {
    GuardHostCall([&] { m_sink.OnModeBarChange(group, newValue, oldValue); });
}

bool GuardedToolSink::OnRefreshModeBar() {
    // Without a finished call, the mode bar is reported as not refreshed.
    return GuardHostCall([&] { return m_sink.OnRefreshModeBar(); }, false);
}

void GuardedToolSink::OnDraw() {
    GuardHostCall([&] { m_sink.OnDraw(); });
}

void GuardedToolSink::OnEditToolPreferences() {
    GuardHostCall([&] { m_sink.OnEditToolPreferences(); });
}

void GuardedToolSink::OnPointRemoved(bool allButLast) {
    GuardHostCall([&] { m_sink.OnPointRemoved(allButLast); });
}

int32_t GuardedToolSink::OnUpdateStatus(IToolStatusProvider& status) {
    // failed starts true and is cleared only after the sink returns. That tells a completed call
    // apart from the guard's fallback of 0, which a sink could also return.
    bool failed = true;
    const int32_t answer = GuardHostCall(
        [&] {
            const int32_t given = m_sink.OnUpdateStatus(status);
            failed = false;
            return given;
        },
        0);
    // The host's default answer, as a tool gives that adds nothing.
    return failed ? status.GetFirstStatus() : answer;
}

TXString GuardedToolSink::GetCursorImage() {
    // A call that does not finish falls back to RVTool_EventSink's default cursor image.
    return GuardHostCall([&] { return m_sink.GetCursorImage(); }, TXString(RVTool_EventSink::kDefaultCursorImage));
}

IParametricEventSink* GuardedTarget(IParametricEventSink* sink) {
    // dynamic_cast gives nullptr for a sink that is not a GuardedParametricSink, and that sink is
    // returned as it is; a guarded sink yields the sink it wraps, one layer deep.
    auto* guard = dynamic_cast<GuardedParametricSink*>(sink);
    return guard ? &guard->Guarded() : sink;
}

IToolEventSink* GuardedTarget(IToolEventSink* sink) {
    // Same unwrapping for tool sinks.
    auto* guard = dynamic_cast<GuardedToolSink*>(sink);
    return guard ? &guard->Guarded() : sink;
}

}  // namespace RVFC
