#pragma once
// The module's fixed error alerts; each shows its texts and returns when the
// user has dismissed it.

namespace Norvaskel {

void ShowNoObjectsSelectedAlert();
void ShowNoRoomForObjectsAlert();
void ShowNoConnectorsFoundAlert();
void ShowDuplicatePrimaryConnectorAlert();
void ShowCircularReferenceAlert();
void ShowDemandFactorInUseAlert();
void ShowNoDemandFactorsFoundAlert();
void ShowVoltageInUseAlert();
void ShowNoVoltageDefinitionsFoundAlert();
void ShowCircuitFullAlert();
void ShowCircuitFullCreateSystemAlert();
void ShowPanelFullAlert();
void ShowHostAlert498();

}  // namespace Norvaskel
