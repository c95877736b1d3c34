/*
 * Forwards the host's undo calls to the open document's UndoManager and, except for the two
 * queries, notes each call's name in the HostJournal when it keeps undo calls. The record calls
 * share RecordCall, which resolves the handle to the document's object id and passes it with one
 * record kind. CancelUndoEvent also tells ParametricHost to drop the requests made during the step
 * it cancelled.
 */
#include "CurrentDocument.h"
#include "HostJournal.h"
#include "ParametricHost.h"
#include "sdk/EngineSDK.h"

namespace StandIn {

using Kind = UndoManager::RecordKind;

namespace {
// The call's text is made only when a test keeps the calls.
template <class Text>
void Note(HostJournal& journal, const Text& text) {
    // The lambda is called only inside the check, so building the text, such as the to_string of
    // an event type, costs nothing when calls are not kept.
    if (journal.KeepsUndoCalls()) journal.UndoCalls().emplace_back(text());
}

int32_t RecordCall(CurrentDocument& current, HostJournal& journal, const char* call, Kind kind, RVHandle object) {
    Note(journal, [call] { return call; });
    // The handle is resolved to an id before recording, and the result is whatever
    // UndoManager::Record returns.
    return current.Undo().Record(kind, current.Resolve(object));
}
}  // namespace

void UndoService::CloseUndoEvent() {
    Note(m_journal, [] { return "CloseUndoEvent"; });
    m_current.Undo().Close();
}
void UndoService::BeginUndoEvent(int16_t eventType) {
    Note(m_journal, [eventType] { return "BeginUndoEvent " + std::to_string(eventType); });
    m_current.Undo().Begin(eventType);
}
void UndoService::NameUndoEvent(const TXString& name) {
    Note(m_journal, [&name] { return "NameUndoEvent " + name.str(); });
    m_current.Undo().Name(name);
}
int32_t UndoService::EndUndoEvent() {
    Note(m_journal, [] { return "EndUndoEvent"; });
    return m_current.Undo().End();
}
int32_t UndoService::CancelUndoEvent() {
    Note(m_journal, [] { return "CancelUndoEvent"; });
    // The step's serial is taken before Cancel runs; with no open step it is 0.
    const uint32_t step = m_current.Undo().IsOpen() ? m_current.Undo().Serial() : 0;
    const int32_t cancelled = m_current.Undo().Cancel();
    // Parametric requests are forgotten only when Cancel reports a nonzero result.
    if (cancelled) m_parametrics.ForgetRequestsOfStep(step);
    return cancelled;
}

bool UndoService::IsUndoEventOpen() { return m_current.Undo().IsOpen(); }
uint32_t UndoService::GetUndoEventSerial() { return m_current.Undo().Serial(); }

int32_t UndoService::UndoRecordBeforeModify(RVHandle object) {
    return RecordCall(m_current, m_journal, "UndoRecordBeforeModify", Kind::BeforeModify, object);
}
int32_t UndoService::UndoRecordNewObject(RVHandle object) {
    return RecordCall(m_current, m_journal, "UndoRecordNewObject", Kind::NewObject, object);
}
int32_t UndoService::UndoRecordBeforeDelete(RVHandle object) {
    return RecordCall(m_current, m_journal, "UndoRecordBeforeDelete", Kind::BeforeDelete, object);
}
int32_t UndoService::UndoRecordBeforeMove(RVHandle object) {
    return RecordCall(m_current, m_journal, "UndoRecordBeforeMove", Kind::BeforeMove, object);
}
int32_t UndoService::UndoRecordAfterMove(RVHandle object) {
    return RecordCall(m_current, m_journal, "UndoRecordAfterMove", Kind::AfterMove, object);
}
int32_t UndoService::UndoRecordSelectionChange(RVHandle object) {
    return RecordCall(m_current, m_journal, "UndoRecordSelectionChange", Kind::SelectionChange, object);
}
int32_t UndoService::UndoRecordSelectionState(RVHandle object) {
    return RecordCall(m_current, m_journal, "UndoRecordSelectionState", Kind::SelectionState, object);
}

}  // namespace StandIn
