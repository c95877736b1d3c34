/*
 * Passes every call unchanged to the HostSettings it holds, so codes, buffer sizes and results are
 * whatever that store defines.
 */
#include "HostSettings.h"
#include "sdk/EngineSDK.h"

namespace StandIn {

bool HostSettingsService::GetHostSettingByCode(int16_t code, void* value, size_t size) {
    return m_settings.Get(code, value, size);
}

bool HostSettingsService::SetHostSettingByCode(int16_t code, const void* value, size_t size) {
    return m_settings.Set(code, value, size);
}

TXString HostSettingsService::GetHostIdentityText() { return m_settings.IdentityText(); }

RVGUID HostSettingsService::CreateSequentialIdentifier() { return m_settings.NextIdentifier(); }

}  // namespace StandIn
