#pragma once
#include "HostSDK.h"

namespace StandIn {

class Engine;

class HostSettingsService : public virtual SDKHostSettings {
public:
    explicit HostSettingsService(Engine& engine) : m_engine(engine) {}
    bool GetHostSettingByCode(int16_t code, void* value, size_t size) override;
    bool SetHostSettingByCode(int16_t code, const void* value, size_t size) override;
    TXString GetHostIdentityText() override;
    RVGUID CreateSequentialIdentifier() override;

private:
    Engine& m_engine;
};

}  // namespace StandIn
