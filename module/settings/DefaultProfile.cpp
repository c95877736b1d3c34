/*
 * Stores the chosen unit profile as decimal text under one saved-settings key.
 */
#include "settings/DefaultProfile.h"

#include "rvfc/SDKLayer.h"

namespace Norvaskel {

namespace {
constexpr const char* kCategory = "Norvaskel";
constexpr const char* kKey = "DefaultProfile";
}  // namespace

bool ReadDefaultProfile(int32_t& profile) {
    HostSDK* sdk = gSDK;
    TXString text;
    // A missing or empty setting answers false and leaves the profile untouched.
    if (!sdk->ReadSavedSetting(kCategory, kKey, text) || text.IsEmpty()) return false;
    profile = static_cast<int32_t>(text.ToInteger());
    return true;
}

void WriteDefaultProfile(int32_t profile) { gSDK->WriteSavedSetting(kCategory, kKey, TXString::FromInteger(profile)); }

}  // namespace Norvaskel
