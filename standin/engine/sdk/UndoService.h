#pragma once
// The host's undo calls over the open document's UndoManager. IsUndoEventOpen
// is for code that must know whether a command's step is open.
#include "HostSDK.h"

namespace StandIn {

class CurrentDocument;
class ParametricHost;
class HostJournal;

class UndoService : public virtual SDKUndo {
public:
    UndoService(CurrentDocument& current, ParametricHost& parametrics, HostJournal& journal)
        : m_current(current), m_parametrics(parametrics), m_journal(journal) {}
    void CloseUndoEvent() override;
    void BeginUndoEvent(int16_t eventType) override;
    void NameUndoEvent(const TXString& name) override;
    int32_t EndUndoEvent() override;
    int32_t CancelUndoEvent() override;
    bool IsUndoEventOpen() override;
    uint32_t GetUndoEventSerial() override;
    int32_t UndoRecordBeforeModify(RVHandle object) override;
    int32_t UndoRecordNewObject(RVHandle object) override;
    int32_t UndoRecordBeforeDelete(RVHandle object) override;
    int32_t UndoRecordBeforeMove(RVHandle object) override;
    int32_t UndoRecordAfterMove(RVHandle object) override;
    int32_t UndoRecordSelectionChange(RVHandle object) override;
    int32_t UndoRecordSelectionState(RVHandle object) override;

private:
    CurrentDocument& m_current;
    ParametricHost& m_parametrics;
    HostJournal& m_journal;
};

}  // namespace StandIn
