#pragma once
// Resources that can be brought into the active document: its own, and those
// of library documents (saved document files) in host folders. A library
// document is read once and kept while its file stays unchanged.
//
// Library documents are the saved document files of a host folder (selector
// with user flag 1) or named by full path. Resource lists (SDKResourceLists)
// list the resources of a type of the active document (folder 0) or of the
// libraries. Importing copies a resource with its members, records and data
// into the resource list, bringing the record formats and symbol definitions
// it refers to along by name; a taken name refuses the import.
//
// A library document that cannot be read is left out, and the user is told
// which and why, once for each version of the file: a folder's other files
// (no ".rvdoc") are passed over without a word.
#include <filesystem>
#include <map>
#include <memory>
#include <vector>

#include "Document.h"

namespace StandIn {

class AlertLog;
class CurrentDocument;

struct ResourceItem {
    std::shared_ptr<const Document> library;  // null: the active document
    uint32_t documentSerial = 0;              // the active document the item was listed from
    ObjectId id = 0;
    TXString name;
};

class ResourceLibrary {
public:
    ResourceLibrary(CurrentDocument& current, AlertLog& alerts) : m_current(current), m_alerts(alerts) {}

    std::vector<ResourceItem> DocumentResources(int16_t type) const;
    // Forgets the library documents read so far: the next listing reads them
    // anew.
    void Forget() { m_cache.clear(); }
    // The library documents of a folder, in file name order; files that are
    // no documents are passed over.
    std::vector<ResourceItem> FolderResources(int16_t type, const std::filesystem::path& folder);
    std::vector<ResourceItem> FileResources(int16_t type, const std::filesystem::path& file);
    // The item in the active document: itself when listed from it (0 when it
    // is gone), else a copy among the resources; 0 when another object
    // holds the name.
    ObjectId Import(const ResourceItem& item);

    // Resource lists handed to modules by id.
    int32_t AddList(std::vector<ResourceItem> items);
    const std::vector<ResourceItem>* List(int32_t id) const;
    void DisposeList(int32_t id) { m_lists.erase(id); }
    // Lists handed out and not disposed of.
    size_t OpenListCount() const { return m_lists.size(); }

private:
    std::shared_ptr<const Document> Open(const std::filesystem::path& file, bool tell);

    struct Cached {
        std::filesystem::file_time_type stamp;
        std::shared_ptr<const Document> document;
    };

    CurrentDocument& m_current;
    AlertLog& m_alerts;
    std::map<std::filesystem::path, Cached> m_cache;
    // The version of each file the user was told could not be read; kept
    // when the cache is forgotten.
    std::map<std::filesystem::path, std::filesystem::file_time_type> m_told;
    std::map<int32_t, std::vector<ResourceItem>> m_lists;
    int32_t m_nextList = 1;
};

}  // namespace StandIn
