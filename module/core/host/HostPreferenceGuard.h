#pragma once
// Changes the host's feedback colour and five 16-bit drawing settings for the
// length of a tool, drag or dialog, and gives back exactly the groups that
// were changed through it, however the operation ends.
//
// The colour is the highlight colour (host setting 1809); the drawing settings
// are 250, 251, 260, 262 and 263.
#include <cstdint>

#include "RVColor.h"
#include "sdk/SDKHostSettings.h"

namespace Norvaskel {

class HostPreferenceGuard {
public:
    HostPreferenceGuard();
    ~HostPreferenceGuard() { RestoreAll(); }
    HostPreferenceGuard(const HostPreferenceGuard&) = delete;
    HostPreferenceGuard& operator=(const HostPreferenceGuard&) = delete;

    // Takes the host's present values as the ones to give back.
    void ReadCurrentValues();

    void SetSixBytePreference(const RVRGBColor& color);
    void GetCurrentSixBytePreference(RVRGBColor& color) const { color = m_currentColor; }
    void SetTwoBytePreferences(int16_t value250, int16_t value251, int16_t value260, int16_t value262,
                               int16_t value263);
    void SetPreference262(int16_t value);
    void SetPreference263(int16_t value);

    // Each group is given back whole, and only when it was written since the
    // last restore.
    void RestoreSixBytePreference();
    void RestoreTwoBytePreferences();
    void RestoreAll() {
        RestoreSixBytePreference();
        RestoreTwoBytePreferences();
    }

private:
    struct Small {
        int16_t saved = 0;
        int16_t current = 0;
    };

    RVRGBColor m_savedColor;
    RVRGBColor m_currentColor;
    Small m_250;
    Small m_251{0, -1};
    Small m_260{0, 1};
    Small m_262;
    Small m_263;
    bool m_smallChanged = false;
    bool m_colorChanged = false;
};

void SetPreferences262And263(HostPreferenceGuard& guard, int16_t value262, int16_t value263);

}  // namespace Norvaskel
