#pragma once
#include "HostSDK.h"

namespace StandIn {

class Engine;

class ResourceListsService : public virtual SDKResourceLists {
public:
    explicit ResourceListsService(Engine& engine) : m_engine(engine) {}
    int32_t BuildResourceList(int16_t type, int32_t folderSelector, const TXString& subfolder, int32_t& count) override;
    int32_t BuildResourceListFromFile(int16_t type, const TXString& fullPath, int32_t& count) override;
    bool GetResourceListItemFullName(int32_t list, int32_t item, TXString& name) override;
    RVHandle ImportResourceListItem(int32_t list, int32_t item) override;
    void DisposeResourceList(int32_t list) override;

private:
    Engine& m_engine;
};

}  // namespace StandIn
