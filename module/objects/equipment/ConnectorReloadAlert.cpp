/*
 * Asks the user, with a localized title, advice text and Yes and No button texts, whether to
 * reload the connectors; only a return of 1 counts as agreement.
 */
#include "objects/equipment/ConnectorReloadAlert.h"

#include "rvfc/SDKLayer.h"

namespace Norvaskel {

bool ConnectorReloadAlert::AgreesToReload() const {
    return gSDK->AskQuestion(TXString::LoadLocalized("MEPSystem", "Alert_RemoveConnectors_Title"),
                             TXString::LoadLocalized("MEPSystem", "Alert_RemoveConnectors_Advice"), 0,
                             TXString::LoadLocalized("Dialog", "Yes"), TXString::LoadLocalized("Dialog", "No")) == 1;
}

}  // namespace Norvaskel
