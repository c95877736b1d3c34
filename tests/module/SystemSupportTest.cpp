#include "ModuleFixture.h"
#include "RecordFormats.h"
#include "core/records/SharedParams.h"
#include "dialogs/settings/CMEPSettingsDialog_NewSystem.h"
#include "model/connectors/ConnectorParams.h"
#include "model/systems/CMEPSystemConnected.h"
#include "model/systems/SystemConnections.h"
#include "rvfc/RVCOMPtr.h"
#include "rvfc/RVParametricObj.h"
#include "rvfc/SDKLayer.h"
#include "settings/FamilyTypes.h"
#include "settings/MEPSystems.h"
#include "systems/IMEPSystemSupport.h"

using namespace Norvaskel;
using RerureVidez::Objects::IMEPSystemSupport;
using RVFC::PluginSupport::CMEPSystemConnected;
using RVFC::RVObjects::RVParametricObj;
using StandIn::ObjectId;

class SystemSupportTest : public ModuleFixture {
protected:
    SystemSupportTest() : support(IMEPSystemSupport::kID) {
        StandIn::Document& d = doc();
        for (const char* name : {"NK_AirTerminal", "NK_LightingFixture"}) {
            const ObjectId format = StandIn::DefineParametricFormat(d, name, name);
            StandIn::AddField(d, format, "ReferenceLevel", RVFieldType::kText, StandIn::Value(TXString("0")));
        }
        const ObjectId connector = StandIn::DefineParametricFormat(d, "NK_DuctConnector", "Duct Connector");
        StandIn::AddField(d, connector, "__SystemIndex", RVFieldType::kInteger, StandIn::Value(int32_t(-1)));
        StandIn::AddField(d, connector, "System", RVFieldType::kText, StandIn::Value(TXString()));
        supply.Name = "Supply air";
        supply.Family = 1;
        supply.FamilyType = 0;
        AddSystem(Discipline::kDucting, supply);
    }
    // An air terminal whose connector group holds `connectors` members of the system.
    RVHandle Terminal(int connectors, std::vector<RVHandle>* made = nullptr) {
        StandIn::Document& d = doc();
        const ObjectId terminal = StandIn::CreateParametricObject(d, "NK_AirTerminal", d.ActiveLayer());
        const ObjectId group = d.CreateAux(RVObjectType::kGroup, terminal);
        for (int i = 0; i < connectors; ++i) {
            const RVHandle connector = handle(StandIn::CreateParametricObject(d, "NK_DuctConnector", group));
            EXPECT_TRUE(RVParametricObj(connector).Set(ConnectorParam::kSystemIndex, supply.Id));
            EXPECT_TRUE(RVParametricObj(connector).Set(SharedParam::kSystem, supply.Name));
            AddToSystemConnections(connector, Discipline::kDucting, supply);
            if (made) made->push_back(connector);
        }
        return handle(terminal);
    }

    RVFC::RVCOMPtr<IMEPSystemSupport> support;
    MEPSystemRecord supply;
};

TEST_F(SystemSupportTest, ActiveSystemsStartEmptyAndLastAsLongAsTheInstance) {
    ASSERT_TRUE(support);
    for (int32_t discipline = 0; discipline <= 3; ++discipline) {
        const MEPSystemRecord active = support->GetActiveSystem(discipline);
        EXPECT_EQ(active.Id, -1);
        EXPECT_TRUE(active.Name.IsEmpty());
    }
    int32_t ducting = ToCode(Discipline::kDucting), unknown = 9;
    support->SetActiveSystem(ducting, supply);
    support->SetActiveSystem(unknown, supply);
    EXPECT_EQ(support->GetActiveSystem(unknown), MEPSystemRecord());
    // The one instance serves every caller.
    RVFC::RVCOMPtr<IMEPSystemSupport> again(IMEPSystemSupport::kID);
    EXPECT_EQ(again.get(), support.get());
    EXPECT_EQ(again->GetActiveSystem(ducting), supply);
    support->ResetActiveSystems();
    EXPECT_EQ(support->GetActiveSystem(ducting), MEPSystemRecord());
}

TEST_F(SystemSupportTest, ObjectNamesAndSystemObjectsByDiscipline) {
    struct Case {
        int32_t discipline;
        size_t count;
    };
    for (const Case c : {Case{0, 17}, Case{1, 1}, Case{2, 1}, Case{3, 17}, Case{7, 0}}) {
        int32_t discipline = c.discipline;
        const std::vector<TXString> names = support->GetSystemObjectNames(discipline);
        ASSERT_EQ(names.size(), c.count) << c.discipline;
        if (c.count) {
            EXPECT_EQ(names.back(), "NK_AirTerminal");
        }
    }
    int32_t electrical = ToCode(Discipline::kElectrical);
    EXPECT_EQ(support->GetSystemObjectNames(electrical).front(), "NK_SwitchBoard");

    const RVHandle terminal = Terminal(0);
    const RVHandle fixture = gSDK->CreateParametricObject("NK_LightingFixture");
    int32_t ducting = ToCode(Discipline::kDucting), kind = 7;
    EXPECT_TRUE(support->IsSystemObject(ducting, terminal, kind));
    EXPECT_EQ(kind, 0);
    EXPECT_TRUE(support->IsSystemObject(electrical, fixture, kind));
    EXPECT_EQ(kind, -1);
    EXPECT_FALSE(support->IsSystemObject(ducting, fixture, kind));
    const RVHandle wall = handle(doc().Create(RVObjectType::kWall, doc().ActiveLayer()));
    for (const RVHandle other : {wall, gSDK->CreateEmptyGroup(), RVHandle{}}) {
        kind = 7;
        EXPECT_FALSE(support->IsSystemObject(electrical, other, kind));
        EXPECT_EQ(kind, -1);
    }
    EXPECT_TRUE(support->HasText(ducting, "x"));
    EXPECT_FALSE(support->HasText(ducting, ""));
}

TEST_F(SystemSupportTest, SystemObjectsAreTheOwnersOfTheMembers) {
    std::vector<RVHandle> connectors;
    const RVHandle twice = Terminal(2, &connectors);
    const RVHandle once = Terminal(1, &connectors);
    int32_t ducting = ToCode(Discipline::kDucting);
    EXPECT_EQ(support->GetSystemObjects(ducting, supply), (std::vector<RVHandle>{twice, twice, once}));
    EXPECT_EQ(support->GetSystemMembers(ducting, supply), connectors);
    // A member that is gone is skipped; an invalid system has none.
    gSDK->DeleteObject(connectors[0], 0);
    EXPECT_EQ(support->GetSystemObjects(ducting, supply), (std::vector<RVHandle>{twice, once}));
    EXPECT_TRUE(support->GetSystemObjects(ducting, MEPSystemRecord()).empty());
}

TEST_F(SystemSupportTest, RemovingASystemWithoutObjectsAsksNothing) {
    int32_t ducting = ToCode(Discipline::kDucting);
    support->SetActiveSystem(ducting, supply);
    EXPECT_TRUE(support->RemoveActiveSystem(ducting));
    EXPECT_TRUE(engine.Alerts().Entries().empty());
    EXPECT_TRUE(GetSystems(Discipline::kDucting).empty());
    EXPECT_EQ(support->GetActiveSystem(ducting), MEPSystemRecord());
}

TEST_F(SystemSupportTest, RemovingASystemWithObjectsTakesThemOutOnlyWhenTheUserAgrees) {
    std::vector<RVHandle> connectors;
    Terminal(1, &connectors);
    int32_t ducting = ToCode(Discipline::kDucting);
    support->SetActiveSystem(ducting, supply);
    const std::string before = doc().Dump();
    engine.Alerts().ScriptAnswer(0);
    EXPECT_FALSE(support->RemoveActiveSystem(ducting));
    EXPECT_EQ(doc().Dump(), before);
    EXPECT_EQ(support->GetActiveSystem(ducting), supply);
    ASSERT_EQ(engine.Alerts().Entries().size(), 1u);
    EXPECT_EQ(engine.Alerts().Entries()[0].message, TXString::LoadLocalized("MEPSystem", "Alert_RemoveSystem_Title"));

    engine.Alerts().ScriptAnswer(1);
    EXPECT_TRUE(support->RemoveActiveSystem(ducting));
    EXPECT_TRUE(GetSystems(Discipline::kDucting).empty());
    EXPECT_EQ(RVParametricObj(connectors[0]).Get(ConnectorParam::kSystemIndex), -1);
    EXPECT_EQ(RVParametricObj(connectors[0]).Get(SharedParam::kSystem), "");
    EXPECT_TRUE(CMEPSystemConnected(connectors[0]).GetIndices().empty());
    EXPECT_TRUE(CMEPSystemConnected(GetSystemSettingsFormat(Discipline::kDucting, supply)).GetIndices().empty());
}

TEST_F(SystemSupportTest, AnActiveSystemOfAnotherDocumentRemovesNothingHere) {
    int32_t ducting = ToCode(Discipline::kDucting);
    support->SetActiveSystem(ducting, supply);
    engine.NewDocument();
    MEPSystemRecord other;
    other.Name = "Extract air";
    other.Family = 2;
    other.FamilyType = 0;
    AddSystem(Discipline::kDucting, other);
    ASSERT_EQ(other.Id, supply.Id);
    EXPECT_FALSE(support->RemoveActiveSystem(ducting));
    EXPECT_EQ(GetSystems(Discipline::kDucting).size(), 1u);
    EXPECT_EQ(support->GetActiveSystem(ducting), MEPSystemRecord());
}

TEST_F(SystemSupportTest, ActivatesTheSystemToolOfTheDiscipline) {
    struct Case {
        Discipline discipline;
        const char* tool;
    };
    for (const Case c :
         {Case{Discipline::kPiping, "tz_PipeSystem Tool"}, Case{Discipline::kDucting, "tz_DuctSystem Tool"},
          Case{Discipline::kElectrical, "tz_ElectricalSystem Tool"}}) {
        int32_t discipline = ToCode(c.discipline);
        support->ActivateSystemTool(discipline);
        EXPECT_EQ(engine.Session().activeTool, c.tool);
    }
    // Another code asks for the tool with the empty name, which the host refuses.
    int32_t none = 0;
    support->ActivateSystemTool(none);
    EXPECT_EQ(engine.Session().activeTool, "tz_ElectricalSystem Tool");
}

TEST_F(SystemSupportTest, RegeneratesElectricalObjectsOnTheChangedLevels) {
    const RVHandle onTwo = gSDK->CreateParametricObject("NK_LightingFixture");
    EXPECT_TRUE(RVParametricObj(onTwo).Set(SharedParam::kReferenceLevel, "2"));
    const RVHandle onFive = gSDK->CreateParametricObject("NK_LightingFixture");
    EXPECT_TRUE(RVParametricObj(onFive).Set(SharedParam::kReferenceLevel, "5x"));
    Terminal(0);  // no electrical object
    struct Case {
        std::vector<int32_t> levels;
        std::vector<StandIn::ObjectId> regenerated;
    };
    const Case cases[] = {{{}, {}},
                          {{1, 3}, {}},
                          {{2}, {engine.Resolve(onTwo)}},
                          {{5, 2}, {engine.Resolve(onTwo), engine.Resolve(onFive)}}};
    for (const Case& c : cases) {
        engine.Journal().Regenerations().clear();
        support->ResetElectricalObjectsOnLevels(c.levels);
        EXPECT_EQ(engine.Journal().Regenerations(), c.regenerated);
    }
}

TEST(GrandparentParametricTest, FindsTheEquipmentThatOwnsAConnector) {
    StandIn::Engine engine;
    engine.AddModule({&plugin_module_ver, &plugin_module_main, &plugin_module_deinit}, "Norvaskel");
    StandIn::Document& d = engine.GetDocument();
    StandIn::DefineParametricFormat(d, "NK_AirTerminal", "Air Terminal");
    const ObjectId terminal = StandIn::CreateParametricObject(d, "NK_AirTerminal", d.ActiveLayer());
    const ObjectId group = d.CreateAux(RVObjectType::kGroup, terminal);
    const ObjectId member = d.Create(RVObjectType::kCurve, group);
    const ObjectId loose = d.Create(RVObjectType::kCurve, d.Create(RVObjectType::kGroup, d.ActiveLayer()));
    EXPECT_EQ(GetGrandparentParametric(engine.Handle(member)), engine.Handle(terminal));
    EXPECT_EQ(GetGrandparentParametric(engine.Handle(loose)), nullptr);
    EXPECT_EQ(GetGrandparentParametric(nullptr), nullptr);
    ExpectNoUnknownFields(engine);
}

// Nothing here holds the system support: every caller takes it and lets it go,
// as the host's commands and tools do.
class ActiveSystemLifetimeTest : public ModuleFixture {
protected:
    static MEPSystemRecord ActiveDuctSystem() {
        const RVFC::RVCOMPtr<IMEPSystemSupport> support(IMEPSystemSupport::kID);
        int32_t ducting = ToCode(Discipline::kDucting);
        return support ? support->GetActiveSystem(ducting) : MEPSystemRecord();
    }
};

TEST_F(ActiveSystemLifetimeTest, TheActiveSystemOutlivesEveryHolderOfTheSystemSupport) {
    MEPSystemRecord supply;
    supply.Name = "Supply air";
    supply.Family = 1;
    supply.FamilyType = 0;
    AddSystem(Discipline::kDucting, supply);
    const size_t live = engine.Components().LiveObjectCount();
    {
        const RVFC::RVCOMPtr<IMEPSystemSupport> support(IMEPSystemSupport::kID);
        ASSERT_TRUE(support);
        int32_t ducting = ToCode(Discipline::kDucting);
        support->SetActiveSystem(ducting, supply);
    }
    ASSERT_EQ(engine.Components().LiveObjectCount(), live) << "the support was let go";
    EXPECT_EQ(ActiveDuctSystem(), supply) << "between calls";

    // "Create System" takes the support only for as long as it runs. (A
    // first, cancelled run makes what the menu keeps for itself.)
    LoadFamilyTypes(Discipline::kDucting);
    ASSERT_TRUE(engine.Menus().Run("CreateSystem", ToCode(Discipline::kDucting)));
    const size_t kept = engine.Components().LiveObjectCount();
    engine.Dialogs().Script(
        StandIn::DialogScript().SetText(RVFC::RVUI::CMEPSettingsDialog_NewSystem::kName, "Supply 2").OK());
    ASSERT_TRUE(engine.Menus().Run("CreateSystem", ToCode(Discipline::kDucting)));
    ASSERT_EQ(engine.Components().LiveObjectCount(), kept) << "the support was let go";
    EXPECT_EQ(ActiveDuctSystem().Name, TXString("Supply 2"));
}
