#pragma once
// The host's resource content: what the resource browser lists, and the
// resource the user picked in it.
//
// IResourceContent makes a new object per query and imports its current
// resource. A dialog's thumbnail pop-up shows it (SDKResourcePopups), and the
// user's pick becomes its current resource.
#include <utility>
#include <vector>

#include "IResourceContent.h"
#include "ResourceLibrary.h"

namespace StandIn {

class CurrentDocument;
struct HostConfig;

class ResourceContent final : public RVCOMImpl<IResourceContent> {
public:
    ResourceContent(CurrentDocument& current, ResourceLibrary& library, const HostConfig& config)
        : m_current(current), m_library(library), m_config(config) {}

    void SetResourceType(int16_t type) override { m_type = type; }
    void AddFolder(int32_t folderSpecifier, const TXString& subfolder) override;
    void GetSelectedName(TXString& out) override { out = m_selected; }
    bool HasSelection() override { return !m_selected.IsEmpty(); }
    void SelectByName(const TXString& name) override;
    intptr_t ImportSelected(int32_t mode, int32_t options) override;

    int16_t Type() const { return m_type; }
    const std::vector<std::pair<int32_t, TXString>>& Folders() const { return m_folders; }
    // What the browser shows: the active document's resources first, then
    // each folder's, in the order the folders were added.
    std::vector<ResourceItem> Items() const;
    // The number of imports that brought a resource into the document.
    int32_t ImportCount() const { return m_imports; }

private:
    CurrentDocument& m_current;
    ResourceLibrary& m_library;
    const HostConfig& m_config;
    int16_t m_type = 0;
    std::vector<std::pair<int32_t, TXString>> m_folders;
    TXString m_selected;
    int32_t m_imports = 0;
};

}  // namespace StandIn
