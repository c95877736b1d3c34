#include "CurrentDocument.h"
#include "HostJournal.h"
#include "ParametricHost.h"
#include "sdk/EngineSDK.h"

namespace StandIn {

using Kind = UndoManager::RecordKind;

namespace {
int32_t RecordCall(CurrentDocument& current, HostJournal& journal, const char* call, Kind kind, RVHandle object) {
    journal.UndoCalls().push_back(call);
    return current.Undo().Record(kind, current.Resolve(object));
}
}  // namespace

void UndoService::CloseUndoEvent() {
    m_journal.UndoCalls().push_back("CloseUndoEvent");
    m_current.Undo().Close();
}
void UndoService::BeginUndoEvent(int16_t eventType) {
    m_journal.UndoCalls().push_back("BeginUndoEvent " + std::to_string(eventType));
    m_current.Undo().Begin(eventType);
}
void UndoService::NameUndoEvent(const TXString& name) {
    m_journal.UndoCalls().push_back("NameUndoEvent " + name.str());
    m_current.Undo().Name(name);
}
int32_t UndoService::EndUndoEvent() {
    m_journal.UndoCalls().push_back("EndUndoEvent");
    return m_current.Undo().End();
}
int32_t UndoService::CancelUndoEvent() {
    m_journal.UndoCalls().push_back("CancelUndoEvent");
    const uint32_t step = m_current.Undo().IsOpen() ? m_current.Undo().Serial() : 0;
    const int32_t cancelled = m_current.Undo().Cancel();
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
