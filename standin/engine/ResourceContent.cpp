#include "ResourceContent.h"

#include "CurrentDocument.h"
#include "Filing.h"
#include "ResourceLibrary.h"
#include "filing/HostLocations.h"

namespace StandIn {
namespace {}  // namespace

void ResourceContent::AddFolder(int32_t folderSpecifier, const TXString& subfolder) {
    m_folders.emplace_back(folderSpecifier, subfolder);
}

std::vector<ResourceItem> ResourceContent::Items() const {
    ResourceLibrary& library = m_library;
    std::vector<ResourceItem> items = library.DocumentResources(m_type);
    for (const auto& [selector, subfolder] : m_folders) {
        const auto folder = ResolveLocation(m_config, selector, RVFolderUser::kUser, subfolder.str());
        std::vector<ResourceItem> more = library.FolderResources(m_type, folder);
        items.insert(items.end(), more.begin(), more.end());
    }
    return items;
}

void ResourceContent::SelectByName(const TXString& name) {
    m_selected.Clear();
    if (name.IsEmpty()) return;
    for (const ResourceItem& item : Items())
        if (item.name.EqualNoCase(name)) {
            m_selected = item.name;
            return;
        }
}

intptr_t ResourceContent::ImportSelected(int32_t, int32_t) {
    if (m_selected.IsEmpty()) return 0;
    // The document's own resource of that name comes first in the list.
    for (const ResourceItem& item : Items())
        if (item.name.EqualNoCase(m_selected)) {
            const ObjectId id = m_library.Import(item);
            if (id && item.library) ++m_imports;
            return reinterpret_cast<intptr_t>(m_current.Handle(id));
        }
    return 0;
}

}  // namespace StandIn
