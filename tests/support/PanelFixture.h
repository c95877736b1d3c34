#pragma once
// A document with the electrical device and panel types declared: devices
// and panels that each hold one electrical connector, circuits of the seeded
// power and data family types, and joining a device to a circuit as the
// user's system tool does. A panel joined to another panel's circuit is fed
// by that panel.
#include <vector>

#include "ElectricalFamilyTypes.h"
#include "ModuleFixture.h"
#include "RecordFormats.h"
#include "dialogs/settings/CMEPSettingsDialog_ChooseConnector.h"
#include "model/electrical/PanelParams.h"
#include "model/electrical/RVPanelObj.h"
#include "model/equipment/EquipmentSystems.h"
#include "rvfc/RVParametricObj.h"
#include "rvfc/SDKLayer.h"
#include "settings/FamilyTypes.h"
#include "settings/MEPSystems.h"

class PanelFixture : public ModuleFixture {
protected:
    PanelFixture() {
        StandIn::Document& d = doc();
        for (const char* name : {"NK_BranchPanel", "NK_SwitchBoard", "NK_DataPanel", "NK_ElectricalConnector",
                                 "NK_LightingFixture", "NK_DataDevice"})
            engine.Parametrics().EnsureDefinition(d, name);
        Norvaskel::LoadFamilyTypes(Norvaskel::Discipline::kElectrical);
    }

    // A device of the type at (x, y), with one electrical connector.
    RVHandle Device(const char* name, double x = 0, double y = 0) {
        StandIn::Document& d = doc();
        const StandIn::ObjectId device = StandIn::CreateParametricObject(d, name, d.ActiveLayer());
        d.Move(engine.Resolve(gSDK->CreateRectangle({100, -50, 0, 50})), device);
        const RVHandle group = gSDK->CreateEmptyGroup();
        StandIn::CreateParametricObject(d, "NK_ElectricalConnector", engine.Resolve(group));
        gSDK->SetParametricProfileGroup(handle(device), group);
        if (x != 0 || y != 0) gSDK->MoveObject3D(handle(device), x, y, 0, false);
        return handle(device);
    }
    // A numbered panel, as the step that makes a panel numbers it.
    RVHandle Panel(const char* name, const char* panelName, bool limit = false, int32_t most = 1, double x = 0,
                   double y = 0) {
        const RVHandle panel = Device(name, x, y);
        RVFC::RVObjects::RVParametricObj object(panel);
        EXPECT_TRUE(object.Set(Norvaskel::PanelParam::kPanelName, panelName));
        EXPECT_TRUE(object.Set(Norvaskel::PanelParam::kLimitCircuits, limit));
        EXPECT_TRUE(object.Set(Norvaskel::PanelParam::kMaxCircuits, most));
        EXPECT_TRUE(Norvaskel::RVPanelObj(panel).AssignNumbers());
        return panel;
    }
    static int32_t IdOf(RVHandle panel) { return Norvaskel::RVPanelObj(panel).GetPanelID(); }
    RVFC::RVObjects::RVParametricObj ConnectorOf(RVHandle device) {
        return RVFC::RVObjects::RVParametricObj(Norvaskel::RVDeviceObj(device).Connectors().at(0));
    }

    Norvaskel::MEPSystemRecord Circuit(const char* name, int32_t panelID = -1, int32_t position = -1,
                                       int32_t familyType = kPowerType) {
        Norvaskel::MEPSystemRecord circuit;
        circuit.Name = name;
        circuit.Family = familyType == kDataType ? 1 : 0;
        circuit.FamilyType = familyType;
        circuit.PanelId = panelID;
        circuit.PanelPosition = position;
        Norvaskel::AddSystem(Norvaskel::Discipline::kElectrical, circuit);
        return circuit;
    }
    Norvaskel::MEPSystemRecord Stored(const Norvaskel::MEPSystemRecord& circuit) {
        Norvaskel::MEPSystemRecord stored;
        EXPECT_TRUE(Norvaskel::FindSystemById(Norvaskel::Discipline::kElectrical, circuit.Id, stored));
        return stored;
    }
    // The device's connector joins the circuit.
    void Join(RVHandle device, const Norvaskel::MEPSystemRecord& circuit) {
        ASSERT_TRUE(Norvaskel::AssignEquipmentToSystem(device, Norvaskel::Discipline::kElectrical, circuit,
                                                       RVFC::RVUI::ChooseConnectorsInDialog));
    }
};
