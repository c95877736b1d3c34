#pragma once
// Every read or write of a field that the object's format does not have. The
// SDK answers such a call with false and leaves the value as it was, so a
// misspelt name would read 0 and write nothing without a trace; the log keeps
// the trace, and the module's test fixture fails a test that leaves any.
// Asking whether a field exists (FindField) is a question, not a read, and is
// never noted.
#include <string>
#include <vector>

#include "TXString.h"

namespace StandIn {

class UnknownFieldLog {
public:
    struct Note {
        TXString format;   // the name of the format the object has
        TXString field;    // the name asked for, or "#index" for an index
        std::string call;  // the SDK call ("GetFieldReal", "SetFieldText", ...)
    };

    void Add(Note note) { m_notes.push_back(std::move(note)); }
    const std::vector<Note>& Notes() const { return m_notes; }
    void Clear() { m_notes.clear(); }

private:
    std::vector<Note> m_notes;
};

}  // namespace StandIn
