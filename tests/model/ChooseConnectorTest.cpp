#include <gtest/gtest.h>

#include "ModuleFixture.h"
#include "RecordFormats.h"
#include "dialogs/settings/CMEPSettingsDialog_ChooseConnector.h"
#include "model/connectors/ConnectorParams.h"
#include "model/connectors/RVMEPConnectorObj.h"
#include "model/equipment/EquipmentSystems.h"
#include "model/equipment/RVMEPEquipmentObj.h"
#include "rvfc/SDKLayer.h"
#include "settings/FamilyTypes.h"
#include "settings/MEPSystems.h"

using namespace Norvaskel;
using RVFC::RVUI::CMEPSettingsDialog_ChooseConnector;
using StandIn::DialogModel;
using StandIn::DialogScript;

namespace {

class ChooseConnectorTest : public ModuleFixture {
protected:
    ChooseConnectorTest() {
        FamilyTypeRecord type;
        type.Family = 0;
        type.Name = "Supply";
        AddFamilyType(Discipline::kDucting, type);
        system.Family = 0;
        system.FamilyType = type.Id;
        system.Name = "SA 1";
        AddSystem(Discipline::kDucting, system);
        engine.Parametrics().EnsureDefinition(doc(), "NK_AirTerminal");
        engine.Parametrics().EnsureDefinition(doc(), "NK_DuctConnector");
        terminal = gSDK->CreateParametricObject("NK_AirTerminal");
        const RVHandle group = gSDK->CreateEmptyGroup();
        for (int i = 0; i < 3; ++i) StandIn::CreateParametricObject(doc(), "NK_DuctConnector", engine.Resolve(group));
        gSDK->SetParametricProfileGroup(terminal, group);
    }
    RVHandle ConnectorAt(size_t index) { return RVMEPEquipmentObj(terminal).GetConnectorHandle(index); }

    MEPSystemRecord system;
    RVHandle terminal = nullptr;
};

TEST_F(ChooseConnectorTest, WithSeveralFittingConnectorsOnlyTheTickedOnesJoin) {
    bool okAtFirst = true;
    engine.Dialogs().Script(DialogScript()
                                .Check([&](const DialogModel& d) { okAtFirst = d.Find(1)->enabled; })
                                .ClickCell(CMEPSettingsDialog_ChooseConnector::kList, 1, 0)
                                .OK());
    ASSERT_TRUE(AssignEquipmentToSystem(terminal, Discipline::kDucting, system, RVFC::RVUI::ChooseConnectorsInDialog));
    EXPECT_FALSE(okAtFirst) << "OK waits for a ticked connector";
    EXPECT_FALSE(IsConnectorInSystem(ConnectorAt(0)));
    EXPECT_TRUE(IsConnectorInSystem(ConnectorAt(1)));
    EXPECT_FALSE(IsConnectorInSystem(ConnectorAt(2)));
}

TEST_F(ChooseConnectorTest, ACancelledChoiceJoinsNothing) {
    engine.Dialogs().Script(DialogScript().ClickCell(CMEPSettingsDialog_ChooseConnector::kList, 0, 0).Cancel());
    EXPECT_FALSE(AssignEquipmentToSystem(terminal, Discipline::kDucting, system, RVFC::RVUI::ChooseConnectorsInDialog));
    for (size_t i = 0; i < 3; ++i) EXPECT_FALSE(IsConnectorInSystem(ConnectorAt(i)));
}

TEST_F(ChooseConnectorTest, AConnectorInAnotherSystemDoesNotFitAndOneFittingIsTicked) {
    EXPECT_TRUE(CreateMEPConnectorObj(ConnectorAt(0))->JoinSystem(system));
    EXPECT_TRUE(RVFC::RVObjects::RVParametricObj(ConnectorAt(1)).Set(ConnectorParam::kFamily, "2"));
    Discipline ducting = Discipline::kDucting;
    CMEPSettingsDialog_ChooseConnector dialog({ConnectorAt(0), ConnectorAt(1), ConnectorAt(2)}, ducting, system);
    engine.Dialogs().Script(DialogScript().OK());
    EXPECT_EQ(dialog.RunDialog({}), 1);
    EXPECT_EQ(dialog.GetFittingCount(), 1);
    EXPECT_EQ(dialog.GetChosenConnectors(), std::vector<RVHandle>{ConnectorAt(2)});
}

}  // namespace
