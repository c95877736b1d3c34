#pragma once
// Undo events: the host keeps the undo data of every recorded object.
#include "TXString.h"
#include "sdk/SDKTypes.h"

// Undo event types.
namespace RVUndoEvent {
constexpr int16_t kCommand = 21;  // a command's or an edit's changes
constexpr int16_t kUpgrade = 26;  // objects brought up to date with the module
}  // namespace RVUndoEvent

class SDKUndo {
public:
    virtual void CloseUndoEvent() = 0;
    virtual void BeginUndoEvent(int16_t eventType) = 0;
    virtual void NameUndoEvent(const TXString& name) = 0;
    virtual int32_t EndUndoEvent() = 0;
    virtual int32_t CancelUndoEvent() = 0;
    // True while an undo event is open for objects to be recorded into.
    virtual bool IsUndoEventOpen() = 0;
    // A number that changes whenever an undo event begins and is never given
    // again, so work that must happen once per command can tell commands apart.
    virtual uint32_t GetUndoEventSerial() = 0;

    // Non-zero when the object was recorded in the current event.
    virtual int32_t UndoRecordBeforeModify(RVHandle object) = 0;
    virtual int32_t UndoRecordNewObject(RVHandle object) = 0;
    virtual int32_t UndoRecordBeforeDelete(RVHandle object) = 0;
    virtual int32_t UndoRecordBeforeMove(RVHandle object) = 0;
    virtual int32_t UndoRecordAfterMove(RVHandle object) = 0;
    virtual int32_t UndoRecordSelectionChange(RVHandle object) = 0;
    virtual int32_t UndoRecordSelectionState(RVHandle object) = 0;

protected:
    ~SDKUndo() = default;
};
