#pragma once
#include <set>
#include <string>
#include <utility>

#include "HostSDK.h"

namespace StandIn {

class AlertLog;
class SavedSettingsStore;

// A setting the host's file could not hold is refused: the write fails and
// the user is told, once per setting, which setting and why.
class SavedSettingsService : public virtual SDKSavedSettings {
public:
    SavedSettingsService(SavedSettingsStore& savedSettings, AlertLog& alerts)
        : m_savedSettings(savedSettings), m_alerts(alerts) {}
    bool ReadSavedSetting(const TXString& category, const TXString& key, TXString& value) override;
    bool WriteSavedSetting(const TXString& category, const TXString& key, const TXString& value) override;

private:
    SavedSettingsStore& m_savedSettings;
    AlertLog& m_alerts;
    std::set<std::pair<std::string, std::string>> m_told;
};

}  // namespace StandIn
