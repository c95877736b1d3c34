/*
 * Saves and restores host settings by code, passing to the host the raw bytes of a value of each
 * member's type. The constructor snapshots the colour and the five 16-bit settings. Each setter
 * writes straight through and flags its group as changed. Each restore writes the saved values
 * back only when its group's flag is set, then clears the flag, so the destructor gives back only
 * what was changed. Calling ReadCurrentValues again takes the present values as the ones to give
 * back.
 */
#include "core/host/HostPreferenceGuard.h"

#include <utility>

#include "rvfc/SDKLayer.h"

namespace Norvaskel {

namespace {

template <class T>
void Write(int16_t code, const T& value) {
    // The size passed is that of T, so the declared type of each member decides how many bytes the
    // host receives.
    gSDK->SetHostSettingByCode(code, &value, sizeof value);
}

template <class T>
void Read(int16_t code, T& value) {
    gSDK->GetHostSettingByCode(code, &value, sizeof value);
}

}  // namespace

HostPreferenceGuard::HostPreferenceGuard() {
    ReadCurrentValues();
    // A caller may read the current colour before writing one: it is then the
    // host's own.
    m_currentColor = m_savedColor;
}

void HostPreferenceGuard::ReadCurrentValues() {
    Read(RVHostSetting::kHighlightColor, m_savedColor);
    Read(RVHostSetting::k250, m_250.saved);
    Read(RVHostSetting::k251, m_251.saved);
    Read(RVHostSetting::k260, m_260.saved);
    Read(RVHostSetting::k262, m_262.saved);
    Read(RVHostSetting::k263, m_263.saved);
}

void HostPreferenceGuard::SetSixBytePreference(const RVRGBColor& color) {
    // Flagging the change is what lets RestoreSixBytePreference write the saved colour back later.
    m_colorChanged = true;
    m_currentColor = color;
    Write(RVHostSetting::kHighlightColor, m_currentColor);
}

void HostPreferenceGuard::SetTwoBytePreferences(int16_t value250, int16_t value251, int16_t value260, int16_t value262,
                                                int16_t value263) {
    m_smallChanged = true;
    m_250.current = value250;
    m_251.current = value251;
    m_260.current = value260;
    m_262.current = value262;
    m_263.current = value263;
    Write(RVHostSetting::k250, m_250.current);
    Write(RVHostSetting::k251, m_251.current);
    Write(RVHostSetting::k260, m_260.current);
    Write(RVHostSetting::k262, m_262.current);
    Write(RVHostSetting::k263, m_263.current);
}

// Only 262 is written here, yet the whole group is flagged, so a later restore writes all five
// saved values back.
void HostPreferenceGuard::SetPreference262(int16_t value) {
    m_smallChanged = true;
    m_262.current = value;
    Write(RVHostSetting::k262, value);
}

void HostPreferenceGuard::SetPreference263(int16_t value) {
    m_smallChanged = true;
    m_263.current = value;
    Write(RVHostSetting::k263, value);
}

void HostPreferenceGuard::RestoreSixBytePreference() {
    if (!m_colorChanged) return;
    m_colorChanged = false;
    m_currentColor = m_savedColor;
    Write(RVHostSetting::kHighlightColor, m_currentColor);
}

void HostPreferenceGuard::RestoreTwoBytePreferences() {
    if (!m_smallChanged) return;
    m_smallChanged = false;
    // Each code is paired with its member, so the loop restores every setting in the same order
    // SetTwoBytePreferences writes them.
    const std::pair<int16_t, Small*> settings[] = {{RVHostSetting::k250, &m_250},
                                                   {RVHostSetting::k251, &m_251},
                                                   {RVHostSetting::k260, &m_260},
                                                   {RVHostSetting::k262, &m_262},
                                                   {RVHostSetting::k263, &m_263}};
    for (auto [code, setting] : settings) {
        // The current value is reset along with the write, so the guard's view matches what the
        // host was given.
        setting->current = setting->saved;
        Write(code, setting->saved);
    }
}

void SetPreferences262And263(HostPreferenceGuard& guard, int16_t value262, int16_t value263) {
    guard.SetPreference262(value262);
    guard.SetPreference263(value263);
}

}  // namespace Norvaskel
