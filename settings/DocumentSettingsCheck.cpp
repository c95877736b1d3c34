/*
 * Makes sure a default unit profile exists, asking the user when none is stored, then has the
 * duct, piping and electrical settings verify themselves against that profile in that order.
 */
#include "settings/DocumentSettingsCheck.h"

#include "rvfc/SDKLayer.h"
#include "settings/DefaultProfile.h"
#include "settings/DuctSettings.h"
#include "settings/ElectricalSettings.h"
#include "settings/PipingSettings.h"

namespace Norvaskel {

int32_t AskUnitProfile() {
    HostSDK* sdk = gSDK;
    // Without a host SDK, no question is asked and profile 0 is returned.
    if (!sdk) return 0;
    const TXString question = TXString("Norvaskel ") + TXString::LoadLocalized("MEPSettings", "Alert_UnitSystem_Title");
    return sdk->AskQuestion(question, TXString::LoadLocalized("MEPSettings", "Alert_UnitSystem_Advice"), 0,
                            TXString::LoadLocalized("Global", "param_UnitSystem_Imperial"),
                            TXString::LoadLocalized("Global", "param_UnitSystem_Metric"));
}

void VerifyDocumentSettings() {
    int32_t profile = 0;
    if (!ReadDefaultProfile(profile)) {
        profile = AskUnitProfile();
        // The answer is stored even when it is 0 from a missing SDK.
        WriteDefaultProfile(profile);
    }
    // Each settings object is a temporary that is built and verified in turn.
    DuctSettings().Verify(profile);
    PipingSettings().Verify(profile);
    ElectricalSettings().Verify(profile);
}

}  // namespace Norvaskel
