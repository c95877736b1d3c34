#pragma once
// A reference document: a second document the host makes current for a
// while (OpenReferenceDocument), while the user's document waits aside with
// its undo history, views and file; closing it writes it back to its file
// and brings the user's document back. One at a time.
//
// Worksheets, objects and undo steps made in between belong to the reference
// document; handles of the user's document name nothing meanwhile (they carry
// its serial) and name its objects again afterwards. A reference document
// opened without a file starts empty and is written to the file it is closed
// with. The log keeps each call with the number of alerts shown before it, so
// tests read the order of calls and alerts.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "Document.h"
#include "LayerViews.h"
#include "UndoManager.h"

namespace StandIn {

// Makes a reference document current, and the user's document current
// again, with all that goes with a document: the host does it.
class ReferenceSwitch {
public:
    virtual bool OpenReferenceDocument(const std::filesystem::path& file, bool readOnly, std::string& error) = 0;
    virtual bool CloseReferenceDocument(const std::filesystem::path& file, std::string& error) = 0;

protected:
    ReferenceSwitch() = default;
    ~ReferenceSwitch() = default;
    ReferenceSwitch(const ReferenceSwitch&) = default;
    ReferenceSwitch& operator=(const ReferenceSwitch&) = default;
};

class ReferenceDocuments {
public:
    struct Call {
        std::string what;         // "Open new", "Open <file name>", "Close <file name>", "Refresh"
        size_t alertsBefore = 0;  // alerts shown before the call
    };
    const std::vector<Call>& Calls() const { return m_calls; }
    void Log(std::string what, size_t alertsBefore) { m_calls.push_back({std::move(what), alertsBefore}); }

    // True while a reference document is current.
    bool Open() const { return m_aside.document != nullptr; }

private:
    friend class Engine;
    // The user's document and what goes with it, while a reference document
    // is current.
    struct Aside {
        std::unique_ptr<Document> document;
        std::unique_ptr<UndoManager> undo;
        LayerViews views;
        std::filesystem::path documentFile;
        ObjectId editedDefinition = 0;
        std::vector<ObjectId> regenerations;
    };
    Aside m_aside;
    bool m_readOnly = false;
    std::vector<Call> m_calls;
};

}  // namespace StandIn
