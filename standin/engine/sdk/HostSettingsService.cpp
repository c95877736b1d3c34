#include "Engine.h"
#include "sdk/EngineSDK.h"

namespace StandIn {

bool HostSettingsService::GetHostSettingByCode(int16_t code, void* value, size_t size) {
    return m_engine.Settings().Get(code, value, size);
}

bool HostSettingsService::SetHostSettingByCode(int16_t code, const void* value, size_t size) {
    return m_engine.Settings().Set(code, value, size);
}

TXString HostSettingsService::GetHostIdentityText() { return m_engine.Settings().IdentityText(); }

RVGUID HostSettingsService::CreateSequentialIdentifier() { return m_engine.Settings().NextIdentifier(); }

}  // namespace StandIn
