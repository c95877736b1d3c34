#include "settings/DocumentSettingsCheck.h"

#include "rvfc/SDKLayer.h"
#include "settings/DefaultProfile.h"
#include "settings/DuctSettings.h"
#include "settings/ElectricalSettings.h"
#include "settings/PipingSettings.h"

namespace Norvaskel {

int32_t AskUnitProfile() {
    HostSDK* sdk = gSDK;
    const TXString question = TXString("Norvaskel ") + TXString::LoadLocalized("MEPSettings", "Alert_UnitSystem_Title");
    const int16_t answer = sdk->AskQuestion(question, TXString::LoadLocalized("MEPSettings", "Alert_UnitSystem_Advice"),
                                            0, TXString::LoadLocalized("Global", "param_UnitSystem_Imperial"),
                                            TXString::LoadLocalized("Global", "param_UnitSystem_Metric"));
    // Only the first button chooses imperial units; whatever else the host
    // answers must not be kept as a profile of its own.
    return answer == 1 ? 1 : 0;
}

void VerifyDocumentSettings() {
    int32_t profile = 0;
    if (!ReadDefaultProfile(profile)) {
        profile = AskUnitProfile();
        WriteDefaultProfile(profile);
    }
    DuctSettings().Verify(profile);
    PipingSettings().Verify(profile);
    ElectricalSettings().Verify(profile);
}

}  // namespace Norvaskel
