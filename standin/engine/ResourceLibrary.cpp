#include "ResourceLibrary.h"

#include <algorithm>
#include <cctype>

#include "AlertLog.h"
#include "CurrentDocument.h"
#include "DocumentFile.h"
#include "Symbols.h"

namespace StandIn {
namespace {

std::vector<ResourceItem> ItemsOf(const std::shared_ptr<const Document>& library, const Document& doc, int16_t type) {
    std::vector<ResourceItem> out;
    for (ObjectId id : ListResources(doc, type))
        out.push_back({library, library ? 0 : doc.Serial(), id, doc.Get(id)->name});
    return out;
}

// A file of a folder that is meant as a library document.
bool IsLibraryName(const std::filesystem::path& file) {
    std::string extension = file.extension().string();
    for (char& c : extension) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return extension == ".rvdoc";
}

}  // namespace

std::vector<ResourceItem> ResourceLibrary::DocumentResources(int16_t type) const {
    return ItemsOf(nullptr, m_current.Get(), type);
}

std::vector<ResourceItem> ResourceLibrary::FolderResources(int16_t type, const std::filesystem::path& folder) {
    std::vector<ResourceItem> out;
    std::error_code error;
    if (folder.empty() || !std::filesystem::is_directory(folder, error)) return out;
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error))
        if (entry.is_regular_file(error)) files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    for (const auto& file : files) {
        const std::shared_ptr<const Document> library = Open(file, IsLibraryName(file));
        if (!library) continue;
        std::vector<ResourceItem> items = ItemsOf(library, *library, type);
        out.insert(out.end(), items.begin(), items.end());
    }
    return out;
}

std::vector<ResourceItem> ResourceLibrary::FileResources(int16_t type, const std::filesystem::path& file) {
    const std::shared_ptr<const Document> library = Open(file, true);
    return library ? ItemsOf(library, *library, type) : std::vector<ResourceItem>{};
}

std::shared_ptr<const Document> ResourceLibrary::Open(const std::filesystem::path& file, bool tell) {
    std::error_code error;
    const auto stamp = std::filesystem::last_write_time(file, error);
    if (error) return nullptr;
    const auto it = m_cache.find(file);
    if (it != m_cache.end() && it->second.stamp == stamp) return it->second.document;
    std::string reason;
    std::shared_ptr<const Document> document = DocumentFile::Open(file, reason);
    m_cache[file] = {stamp, document};
    if (!document && tell) {
        const auto told = m_told.find(file);
        if (told == m_told.end() || told->second != stamp) {
            m_told[file] = stamp;
            m_alerts.Add(AlertLog::Kind::Error, "A resource library cannot be read; its resources are left out.",
                         TXString(reason));
        }
    }
    return document;
}

ObjectId ResourceLibrary::Import(const ResourceItem& item) {
    Document& doc = m_current.Get();
    if (!item.library) return item.documentSerial == doc.Serial() && doc.Alive(item.id) ? item.id : 0;
    return CopyObjectInto(*item.library, item.id, doc, doc.ResourceList());
}

int32_t ResourceLibrary::AddList(std::vector<ResourceItem> items) {
    const int32_t id = m_nextList++;
    m_lists[id] = std::move(items);
    return id;
}

const std::vector<ResourceItem>* ResourceLibrary::List(int32_t id) const {
    const auto it = m_lists.find(id);
    return it == m_lists.end() ? nullptr : &it->second;
}

}  // namespace StandIn
