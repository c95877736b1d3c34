/*
 * Fixed error alerts. Each one looks up a title key and an advice key in a named localized string
 * table and shows both through the host's error alert. Most take both texts from one table. A few
 * take their advice from another table, show no advice, or read both strings from a host resource
 * file by key.
 */
#include "core/host/StandardAlerts.h"

#include "rvfc/SDKLayer.h"

namespace Norvaskel {
namespace {

// Every alert goes through here, so the host call is made in one place.
void ShowError(const TXString& message, const TXString& advice) { gSDK->ShowErrorAlert(message, advice); }

void ShowFromTable(const char* table, const char* messageKey, const char* adviceKey) {
    ShowError(TXString::LoadLocalized(table, messageKey), TXString::LoadLocalized(table, adviceKey));
}

}  // namespace

void ShowNoObjectsSelectedAlert() {
    ShowFromTable("Global", "Alert_NoObjectsSelected_Title", "Alert_SelectObject_Advice");
}
void ShowNoRoomForObjectsAlert() {
    ShowFromTable("Global", "Alert_NoRoomForObjects_Title", "Alert_NoRoomForObjects_Advice");
}
void ShowNoConnectorsFoundAlert() {
    ShowFromTable("MEPSystem", "Alert_NoConnectorsFound_Title", "Alert_NoConnectorsFound_Advice");
}
void ShowDuplicatePrimaryConnectorAlert() {
    ShowFromTable("MEPSystem", "Alert_DuplicatePrimaryConnector_Title", "Alert_DuplicatePrimaryConnector_Advice");
}
void ShowCircularReferenceAlert() {
    // The only alert shown with no advice text.
    ShowError(TXString::LoadLocalized("MEPSystem", "Alert_CircularReference_Title"), TXString());
}
void ShowDemandFactorInUseAlert() {
    ShowFromTable("MEPSettings", "Alert_DemandfactorInUse_Title", "Alert_DemandfactorInUse_Advice");
}
void ShowNoDemandFactorsFoundAlert() {
    ShowFromTable("MEPSettings", "Alert_NoDemandfactorsFound_Title", "Alert_NoDemandfactorsFound_Advice");
}
void ShowVoltageInUseAlert() { ShowFromTable("MEPSettings", "Alert_VoltageInUse_Title", "Alert_VoltageInUse_Advice"); }
void ShowNoVoltageDefinitionsFoundAlert() {
    ShowFromTable("MEPSettings", "Alert_NoVoltageDefinitionsFound_Title", "Alert_NoVoltageDefinitionsFound_Advice");
}
void ShowCircuitFullAlert() { ShowFromTable("MEPSettings", "Alert_CircuitFull_Title", "Alert_CircuitFull_Advice"); }
void ShowCircuitFullCreateSystemAlert() {
    // The title is shared with ShowCircuitFullAlert; only the advice differs, and it comes from
    // the CreateSystem table.
    ShowError(TXString::LoadLocalized("MEPSettings", "Alert_CircuitFull_Title"),
              TXString::LoadLocalized("CreateSystem", "menu3"));
}
void ShowPanelFullAlert() { ShowFromTable("MEPSettings", "Alert_PanelFull_Title", "Alert_PanelFull_Advice"); }
void ShowHostAlert498() {
    const TXString file = "Rerurevidez/Strings/600 VanillaAlert.rvstrings";
    TXString message, advice;
    // Both strings are read from the same host file by key, with the same third argument for each.
    gSDK->GetResourceString(message, file, "12", 2);
    gSDK->GetResourceString(advice, file, "498", 2);
    ShowError(message, advice);
}

}  // namespace Norvaskel
