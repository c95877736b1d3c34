#include "ModuleFixture.h"
#include "core/host/StandardAlerts.h"

using namespace Norvaskel;
using Kind = StandIn::AlertLog::Kind;

class StandardAlertsTest : public ModuleFixture {};

TEST_F(StandardAlertsTest, AlertsShowTheirStringTableTexts) {
    ShowNoObjectsSelectedAlert();
    ShowCircularReferenceAlert();
    ShowCircuitFullCreateSystemAlert();
    ShowHostAlert498();
    const auto& shown = engine.Alerts().Entries();
    ASSERT_EQ(shown.size(), 4u);
    EXPECT_EQ(shown[0].kind, Kind::Error);
    EXPECT_EQ(shown[0].message, TXString("No suitable objects are selected."));
    EXPECT_EQ(shown[0].advice, TXString("Select the objects to work on and try again."));
    EXPECT_EQ(shown[1].message, TXString("The panels feed each other in a circle."));
    EXPECT_EQ(shown[1].advice, TXString());
    EXPECT_EQ(shown[2].message, TXString("The circuit is full."));
    EXPECT_EQ(shown[2].advice.str().rfind("The circuit cannot take", 0), 0u);
    EXPECT_EQ(shown[3].message, TXString("The selection could not be converted."));
}

TEST_F(StandardAlertsTest, EveryAlertHasTexts) {
    void (*alerts[])() = {ShowNoObjectsSelectedAlert, ShowNoRoomForObjectsAlert,
                          ShowNoConnectorsFoundAlert, ShowDuplicatePrimaryConnectorAlert,
                          ShowDemandFactorInUseAlert, ShowNoDemandFactorsFoundAlert,
                          ShowVoltageInUseAlert,      ShowNoVoltageDefinitionsFoundAlert,
                          ShowCircuitFullAlert,       ShowPanelFullAlert};
    for (auto alert : alerts) alert();
    for (const auto& entry : engine.Alerts().Entries()) {
        EXPECT_FALSE(entry.message.IsEmpty());
        EXPECT_FALSE(entry.advice.IsEmpty()) << entry.message.str();
    }
}
