#include "Engine.h"
#include "sdk/EngineSDK.h"

namespace StandIn {

using Kind = UndoManager::RecordKind;

namespace {
int32_t RecordCall(Engine& engine, const char* call, Kind kind, RVHandle object) {
    engine.Journal().UndoCalls().push_back(call);
    return engine.Undo().Record(kind, engine.Resolve(object));
}
}  // namespace

void UndoService::CloseUndoEvent() {
    m_engine.Journal().UndoCalls().push_back("CloseUndoEvent");
    m_engine.Undo().Close();
}
void UndoService::BeginUndoEvent(int16_t eventType) {
    m_engine.Journal().UndoCalls().push_back("BeginUndoEvent " + std::to_string(eventType));
    m_engine.Undo().Begin(eventType);
}
void UndoService::NameUndoEvent(const TXString& name) {
    m_engine.Journal().UndoCalls().push_back("NameUndoEvent " + name.str());
    m_engine.Undo().Name(name);
}
int32_t UndoService::EndUndoEvent() {
    m_engine.Journal().UndoCalls().push_back("EndUndoEvent");
    return m_engine.Undo().End();
}
int32_t UndoService::CancelUndoEvent() {
    m_engine.Journal().UndoCalls().push_back("CancelUndoEvent");
    const uint32_t step = m_engine.Undo().IsOpen() ? m_engine.Undo().Serial() : 0;
    const int32_t cancelled = m_engine.Undo().Cancel();
    if (cancelled) m_engine.Parametrics().ForgetRequestsOfStep(step);
    return cancelled;
}

bool UndoService::IsUndoEventOpen() { return m_engine.Undo().IsOpen(); }
uint32_t UndoService::GetUndoEventSerial() { return m_engine.Undo().Serial(); }

int32_t UndoService::UndoRecordBeforeModify(RVHandle object) {
    return RecordCall(m_engine, "UndoRecordBeforeModify", Kind::BeforeModify, object);
}
int32_t UndoService::UndoRecordNewObject(RVHandle object) {
    return RecordCall(m_engine, "UndoRecordNewObject", Kind::NewObject, object);
}
int32_t UndoService::UndoRecordBeforeDelete(RVHandle object) {
    return RecordCall(m_engine, "UndoRecordBeforeDelete", Kind::BeforeDelete, object);
}
int32_t UndoService::UndoRecordBeforeMove(RVHandle object) {
    return RecordCall(m_engine, "UndoRecordBeforeMove", Kind::BeforeMove, object);
}
int32_t UndoService::UndoRecordAfterMove(RVHandle object) {
    return RecordCall(m_engine, "UndoRecordAfterMove", Kind::AfterMove, object);
}
int32_t UndoService::UndoRecordSelectionChange(RVHandle object) {
    return RecordCall(m_engine, "UndoRecordSelectionChange", Kind::SelectionChange, object);
}
int32_t UndoService::UndoRecordSelectionState(RVHandle object) {
    return RecordCall(m_engine, "UndoRecordSelectionState", Kind::SelectionState, object);
}

}  // namespace StandIn
