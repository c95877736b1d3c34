#include "SavedSettingsStore.h"
#include "sdk/EngineSDK.h"

namespace StandIn {

bool SavedSettingsService::ReadSavedSetting(const TXString& category, const TXString& key, TXString& value) {
    return m_savedSettings.Read(category, key, value);
}

bool SavedSettingsService::WriteSavedSetting(const TXString& category, const TXString& key, const TXString& value) {
    m_savedSettings.Write(category, key, value);
    return true;
}

}  // namespace StandIn
