/*
 * Reads settings straight from the store and writes them through StoreSavedSetting. A refused
 * write returns false.
 */
#include "AlertLog.h"
#include "SavedSettingsFile.h"
#include "SavedSettingsStore.h"
#include "sdk/EngineSDK.h"

namespace StandIn {

bool SavedSettingsService::ReadSavedSetting(const TXString& category, const TXString& key, TXString& value) {
    return m_savedSettings.Read(category, key, value);
}

bool SavedSettingsService::WriteSavedSetting(const TXString& category, const TXString& key, const TXString& value) {
    std::string error;
    if (StoreSavedSetting(m_savedSettings, category, key, value, error)) return true;
    // The set's emplace succeeds only the first time a category and key pair is seen, so each
    // refused setting raises one alert and later refusals stay quiet.
    if (m_told.emplace(category.str(), key.str()).second)
        m_alerts.Add(AlertLog::Kind::Error, TXString(error), "The setting keeps the value it had.");
    return false;
}

}  // namespace StandIn
