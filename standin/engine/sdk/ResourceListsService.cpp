/*
 * Builds numbered resource lists from the document, a host folder or a single file, and serves
 * their items by 1-based position. The library stores each list and returns its number, and later
 * calls find items through that number until the list is disposed.
 */
#include "CurrentDocument.h"
#include "Filing.h"
#include "HostConfig.h"
#include "ResourceLibrary.h"
#include "filing/HostLocations.h"
#include "sdk/EngineSDK.h"

namespace StandIn {
namespace {

const ResourceItem* Item(const ResourceLibrary& library, int32_t list, int32_t item) {
    const std::vector<ResourceItem>* items = library.List(list);
    // Positions are 1-based, so item 1 is element 0. An unknown list, or a position that is 0,
    // negative or past the end, gives null.
    if (!items || item < 1 || item > static_cast<int32_t>(items->size())) return nullptr;
    return &(*items)[item - 1];
}
}  // namespace

int32_t ResourceListsService::BuildResourceList(int16_t type, int32_t folderSelector, const TXString& subfolder,
                                                int32_t& count) {
    ResourceLibrary& library = m_library;
    std::vector<ResourceItem> items;
    // Selector 0 means the document's own resources. Any other selector is resolved to a folder
    // using the user kind and the given subfolder.
    if (folderSelector == 0) {
        items = library.DocumentResources(type);
    } else {
        const auto folder = ResolveLocation(m_config, folderSelector, RVFolderUser::kUser, subfolder.str());
        items = library.FolderResources(type, folder);
    }
    // An empty result is still added as a list, with count 0.
    count = static_cast<int32_t>(items.size());
    return library.AddList(std::move(items));
}

int32_t ResourceListsService::BuildResourceListFromFile(int16_t type, const TXString& fullPath, int32_t& count) {
    const std::filesystem::path path(fullPath.str());
    std::vector<ResourceItem> items;
    // Only an absolute path with no ".." part is read. For example, /lib/../a.txt leaves items
    // empty, so count is 0.
    bool plain = path.is_absolute();
    for (const auto& part : path)
        if (part == "..") plain = false;
    if (plain) items = m_library.FileResources(type, path);
    count = static_cast<int32_t>(items.size());
    return m_library.AddList(std::move(items));
}

bool ResourceListsService::GetResourceListItemFullName(int32_t list, int32_t item, TXString& name) {
    const ResourceItem* found = Item(m_library, list, item);
    if (!found) return false;
    name = found->name;
    return true;
}

RVHandle ResourceListsService::ImportResourceListItem(int32_t list, int32_t item) {
    const ResourceItem* found = Item(m_library, list, item);
    // An unknown list or position imports nothing and returns null.
    return found ? m_current.Handle(m_library.Import(*found)) : nullptr;
}

void ResourceListsService::DisposeResourceList(int32_t list) { m_library.DisposeList(list); }

}  // namespace StandIn
