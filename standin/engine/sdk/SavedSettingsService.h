#pragma once
#include "HostSDK.h"

namespace StandIn {

class SavedSettingsStore;

class SavedSettingsService : public virtual SDKSavedSettings {
public:
    explicit SavedSettingsService(SavedSettingsStore& savedSettings) : m_savedSettings(savedSettings) {}
    bool ReadSavedSetting(const TXString& category, const TXString& key, TXString& value) override;
    bool WriteSavedSetting(const TXString& category, const TXString& key, const TXString& value) override;

private:
    SavedSettingsStore& m_savedSettings;
};

}  // namespace StandIn
