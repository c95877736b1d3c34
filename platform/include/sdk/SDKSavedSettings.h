#pragma once
// The host's saved settings: texts kept by the host for the user, outside any
// document, under a category and a key.
#include "TXString.h"

class SDKSavedSettings {
public:
    // False with `value` emptied when nothing is stored under the key.
    virtual bool ReadSavedSetting(const TXString& category, const TXString& key, TXString& value) = 0;
    virtual bool WriteSavedSetting(const TXString& category, const TXString& key, const TXString& value) = 0;

protected:
    ~SDKSavedSettings() = default;
};
