#pragma once
#include "HostSDK.h"

namespace StandIn {

class Engine;

class ResourcePopupsService : public virtual SDKResourcePopups {
public:
    explicit ResourcePopupsService(Engine& engine) : m_engine(engine) {}
    bool SetResourcePopupList(int32_t dialog, int32_t item, IResourceContent* content) override;
    bool SetResourcePopupSelection(int32_t dialog, int32_t item, const TXString& name) override;

private:
    Engine& m_engine;
};

}  // namespace StandIn
