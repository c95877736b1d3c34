#pragma once
// A discipline's settings kept in a record format of its own: made from its
// description (settings/SettingsFormat.h), whose one table of fields loading,
// saving and completing the format all walk. A discipline class states only
// its description.
#include <cstdint>

#include "sdk/SDKTypes.h"
#include "settings/MEPSettings.h"
#include "settings/SettingsFormat.h"

namespace Norvaskel {

class StoredSettings : public MEPSettings {
public:
    bool Save() override { return SaveSettings(*m_format, *this); }
    void Verify(int32_t profile) override { VerifySettings(*m_format, *this, profile); }
    void Load() { LoadSettings(*m_format, *this); }

    RVHandle GetOrCreateFormat() { return GetOrCreateSettingsFormat(*m_format, *this); }

protected:
    // Reads the format, creating it when missing.
    explicit StoredSettings(const SettingsFormatDescription& format) : m_format(&format) { Load(); }

private:
    const SettingsFormatDescription* m_format;
};

}  // namespace Norvaskel
