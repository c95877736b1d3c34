/*
 * Declares a thin SDKHostSettings adapter over a single HostSettings object held by reference.
 */
#pragma once
#include "HostSDK.h"

namespace StandIn {

class HostSettings;

class HostSettingsService : public virtual SDKHostSettings {
public:
    explicit HostSettingsService(HostSettings& settings) : m_settings(settings) {}
    bool GetHostSettingByCode(int16_t code, void* value, size_t size) override;
    bool SetHostSettingByCode(int16_t code, const void* value, size_t size) override;
    TXString GetHostIdentityText() override;
    RVGUID CreateSequentialIdentifier() override;

private:
    // Not owned; the settings object must outlive the service.
    HostSettings& m_settings;
};

}  // namespace StandIn
