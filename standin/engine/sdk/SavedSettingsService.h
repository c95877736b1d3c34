#pragma once
#include "HostSDK.h"

namespace StandIn {

class Engine;

class SavedSettingsService : public virtual SDKSavedSettings {
public:
    explicit SavedSettingsService(Engine& engine) : m_engine(engine) {}
    bool ReadSavedSetting(const TXString& category, const TXString& key, TXString& value) override;
    bool WriteSavedSetting(const TXString& category, const TXString& key, const TXString& value) override;

private:
    Engine& m_engine;
};

}  // namespace StandIn
