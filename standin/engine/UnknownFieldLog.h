#pragma once
// Every read or write of a field that the object's format does not have. The
// SDK answers such a call with false and leaves the value as it was, so a
// misspelt name would read 0 and write nothing without a trace; the log keeps
// the trace, and the module's test fixture fails a test that leaves any.
// Asking whether a field exists (FindField, HasParam, HasField) is a question,
// not a read, and is never noted.
//
// Noted: a read or write by name through the SDK's field calls by name (which
// the framework's GetParam*, SetParam*, GetField* and SetField* by name use),
// by an index outside the format, and the choices of a parameter the object
// lacks; each with the format's name, the field and the call. Code that serves
// several types of which only some have a parameter reads it with
// GetOptionalParam*/GetOptionalField*, which ask first. ModuleFixture checks
// the log in its destructor, so that no fixture's own TearDown skips it; a
// test that reads a missing field on purpose takes the notes out
// (tests/support/StrictFields.h).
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
