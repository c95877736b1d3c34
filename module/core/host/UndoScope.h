#pragma once
// One named undo step held for the length of a command, and the way objects
// are recorded with the host's current step.
#include <cstdint>

#include "TXString.h"
#include "sdk/SDKTypes.h"

namespace Norvaskel {

class UndoScope {
public:
    // A recording-only scope: begins nothing and ends nothing.
    UndoScope() = default;
    // An active scope: begins the host's undo event at once.
    static UndoScope Begin(int16_t eventType, const TXString& name);

    UndoScope(const UndoScope&) = delete;
    UndoScope& operator=(const UndoScope&) = delete;
    ~UndoScope() { End(); }

    void SetCommit(bool commit) { m_commit = commit; }
    // Ends the step as kept or discarded by the commit flag; 0 when this scope
    // has no open step.
    int32_t End();

    bool RecordBeforeModify(RVHandle object) const;
    bool RecordNewObject(RVHandle object) const;
    bool RecordBeforeDelete(RVHandle object) const;
    bool RecordBeforeMove(RVHandle object) const;
    bool RecordAfterMove(RVHandle object) const;
    int32_t RecordSelectionChange(RVHandle object) const;
    int32_t RecordSelectionState(RVHandle object) const;

private:
    UndoScope(bool commit, bool open) : m_commit(commit), m_open(open) {}

    bool m_commit = false;
    bool m_open = false;
};

}  // namespace Norvaskel
