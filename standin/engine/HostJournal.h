#pragma once
// What the module asked of the host, kept for tests to look at afterwards:
// its undo calls and the objects it asked to regenerate (each only once a test
// asks for them: a session makes them by the thousand), the fields it named that
// their format does not have, what its progress displays showed and the SDK
// version it asked with. The engine writes here and never reads it back, so
// clearing any part changes nothing the module sees.
#include <string>
#include <vector>

#include "ObjectData.h"
#include "ProgressLog.h"
#include "UnknownFieldLog.h"

namespace StandIn {

class HostJournal {
public:
    // Every undo call the module made since KeepUndoCalls, in order
    // ("BeginUndoEvent 21", ...); none before.
    std::vector<std::string>& UndoCalls() { return m_undoCalls; }
    void KeepUndoCalls() { m_keepUndoCalls = true; }
    bool KeepsUndoCalls() const { return m_keepUndoCalls; }
    // Every object the module asked to regenerate since KeepRegenerations,
    // in order, in the open document; it goes with the document. None before:
    // a session asks by the thousand.
    std::vector<ObjectId>& Regenerations() { return m_regenerations; }
    void KeepRegenerations() { m_keepRegenerations = true; }
    bool KeepsRegenerations() const { return m_keepRegenerations; }
    // Every read or write the module made of a field its object's format
    // does not have, in order.
    UnknownFieldLog& UnknownFields() { return m_unknownFields; }
    // What the host's progress displays showed.
    ProgressLog& Progress() { return m_progress; }
    // The SDK version the module passed with its last component request.
    int32_t LastSDKVersion() const { return m_lastSDKVersion; }
    void NoteSDKVersion(int32_t version) { m_lastSDKVersion = version; }

private:
    std::vector<std::string> m_undoCalls;
    bool m_keepUndoCalls = false;
    std::vector<ObjectId> m_regenerations;
    bool m_keepRegenerations = false;
    UnknownFieldLog m_unknownFields;
    ProgressLog m_progress;
    int32_t m_lastSDKVersion = 0;
};

}  // namespace StandIn
