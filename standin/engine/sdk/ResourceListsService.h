/*
 * Declares the resource-list service, which builds lists of resources of one type and lets callers
 * name or import their items by list number and 1-based position. The document, library and host
 * configuration are held by reference, the configuration read-only.
 */
#pragma once
#include "HostSDK.h"

namespace StandIn {

class CurrentDocument;
class ResourceLibrary;
struct HostConfig;

class ResourceListsService : public virtual SDKResourceLists {
public:
    ResourceListsService(CurrentDocument& current, ResourceLibrary& library, const HostConfig& config)
        : m_current(current), m_library(library), m_config(config) {}
    int32_t BuildResourceList(int16_t type, int32_t folderSelector, const TXString& subfolder, int32_t& count) override;
    int32_t BuildResourceListFromFile(int16_t type, const TXString& fullPath, int32_t& count) override;
    bool GetResourceListItemFullName(int32_t list, int32_t item, TXString& name) override;
    RVHandle ImportResourceListItem(int32_t list, int32_t item) override;
    void DisposeResourceList(int32_t list) override;

private:
    CurrentDocument& m_current;
    ResourceLibrary& m_library;
    const HostConfig& m_config;
};

}  // namespace StandIn
