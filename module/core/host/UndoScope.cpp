#include "core/host/UndoScope.h"

#include <exception>

#include "rvfc/SDKLayer.h"

namespace Norvaskel {

UndoScope UndoScope::Begin(int16_t eventType, const TXString& name) {
    HostSDK* sdk = gSDK;
    // Ends whatever the host still has pending: steps never nest.
    sdk->CloseUndoEvent();
    sdk->BeginUndoEvent(eventType);
    if (!name.IsEmpty()) sdk->NameUndoEvent(name);
    return UndoScope(true, true);
}

int32_t UndoScope::End() {
    if (!m_open) return 0;
    m_open = false;
    HostSDK* sdk = gSDK;
    // A step ended while an exception unwinds the command is taken back: the
    // command did not finish, and the host's call guard says so to the user.
    const bool failing = std::uncaught_exceptions() > 0;
    return m_commit && !failing ? sdk->EndUndoEvent() : sdk->CancelUndoEvent();
}

bool UndoScope::RecordBeforeModify(RVHandle object) const { return gSDK->UndoRecordBeforeModify(object) != 0; }
bool UndoScope::RecordNewObject(RVHandle object) const { return gSDK->UndoRecordNewObject(object) != 0; }
bool UndoScope::RecordBeforeDelete(RVHandle object) const { return gSDK->UndoRecordBeforeDelete(object) != 0; }
bool UndoScope::RecordBeforeMove(RVHandle object) const { return gSDK->UndoRecordBeforeMove(object) != 0; }
bool UndoScope::RecordAfterMove(RVHandle object) const { return gSDK->UndoRecordAfterMove(object) != 0; }
int32_t UndoScope::RecordSelectionChange(RVHandle object) const { return gSDK->UndoRecordSelectionChange(object); }
int32_t UndoScope::RecordSelectionState(RVHandle object) const { return gSDK->UndoRecordSelectionState(object); }

}  // namespace Norvaskel
