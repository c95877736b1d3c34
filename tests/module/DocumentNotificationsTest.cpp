#include "ModuleFixture.h"
#include "RecordFormats.h"
#include "TempFolder.h"
#include "annotation/legend/RVClassLegendObj.h"
#include "core/host/ModuleRecordFormats.h"
#include "core/records/SharedParams.h"
#include "entry/updates/CObjUpdateSupport.h"
#include "model/connectors/ConnectorParams.h"
#include "model/systems/CMEPSystemConnected.h"
#include "rvfc/RVParametricObj.h"
#include "rvfc/RVRecordFormatObj.h"
#include "rvfc/SDKLayer.h"
#include "settings/DefaultProfile.h"
#include "settings/DocumentSettingsCheck.h"
#include "settings/MEPSystems.h"

using namespace Norvaskel;
using RerureVidez::Extension::CObjUpdateSupport;
using RVFC::PluginSupport::CMEPSystemConnected;
using RVFC::RVObjects::RVParametricObj;
using RVFC::RVObjects::RVRecordFormatObj;
using StandIn::ObjectId;

namespace {

struct WithTemp {
    TempFolder temp;
};

// The module's content lies where the host looks for it, unless a test
// moves it away.
StandIn::Engine::Config ContentConfig(const TempFolder& temp) {
    StandIn::Engine::Config config = StandIn::Engine::DefaultConfig();
    config.folders[{13, 1}] = temp.path() / "application";
    std::filesystem::create_directories(temp.path() / "application" / "Norvaskel");
    return config;
}

}  // namespace

class DocumentNotificationsTest : public WithTemp, public ModuleFixture {
protected:
    DocumentNotificationsTest() : ModuleFixture(ContentConfig(temp)) { engine.Updates().Start(); }

    void Notify(const char (&tag)[5], int64_t data = 0) { engine.Updates().Notify(RVTag(tag), data); }
    // The document as the user has it: saved in a file.
    void GiveDocumentAFile() {
        std::string error;
        ASSERT_TRUE(engine.SaveDocument(temp.path() / "drawing.rvdoc", error)) << error;
    }
    void AddSettingsFormats(std::initializer_list<const char*> names) {
        for (const char* name : names) StandIn::CreateRecordFormat(doc(), name);
    }
    size_t Questions() const {
        size_t count = 0;
        for (const auto& entry : const_cast<StandIn::Engine&>(engine).Alerts().Entries())
            count += entry.kind == StandIn::AlertLog::Kind::Question ? 1 : 0;
        return count;
    }
    const CObjUpdateSupport* Support() {
        for (const auto& support : engine.Updates().Supports())
            if (support.id == CObjUpdateSupport::kID) return dynamic_cast<CObjUpdateSupport*>(support.object);
        return nullptr;
    }
};

TEST_F(DocumentNotificationsTest, SubscribesToItsEightTagsInOrder) {
    for (const auto& support : engine.Updates().Supports())
        if (support.id == CObjUpdateSupport::kID) {
            const std::vector<uint32_t> expected = {RVTag("AppA"), RVTag("DcUC"), RVTag("PObj"), RVTag("Orgn"),
                                                    RVTag("DOCC"), RVTag("CLAS"), RVTag("NWKS"), RVTag("dcop")};
            EXPECT_EQ(support.tags, expected);
            EXPECT_TRUE(support.watches.empty());
        }
}

TEST_F(DocumentNotificationsTest, ApplicationActivationAdvisesOncePerRun) {
    std::filesystem::remove_all(temp.path() / "application" / "Norvaskel");
    Notify("AppA", 1);
    EXPECT_TRUE(engine.Alerts().Entries().empty());
    EXPECT_FALSE(Support()->IsActivated());

    Notify("AppA");
    ASSERT_EQ(engine.Alerts().Entries().size(), 1u);
    EXPECT_EQ(engine.Alerts().Entries()[0].message, TXString::LoadLocalized("License", "Alert_Library_Title"));
    // The folder the content belongs in is shown to the user.
    ASSERT_EQ(engine.Session().revealedFolders.size(), 1u);
    EXPECT_TRUE(std::filesystem::equivalent(engine.Session().revealedFolders[0], temp.path() / "application"));
    EXPECT_TRUE(Support()->IsActivated());

    Notify("AppA");
    EXPECT_EQ(engine.Alerts().Entries().size(), 1u);
}

TEST_F(DocumentNotificationsTest, ContentInPlaceGivesNoAdvice) {
    Notify("AppA");
    EXPECT_TRUE(engine.Alerts().Entries().empty());
    EXPECT_TRUE(engine.Session().revealedFolders.empty());
}

TEST_F(DocumentNotificationsTest, OpeningStampsTheDataVersionOnce) {
    engine.Journal().KeepUndoCalls();
    Notify("DOCC");
    RVRecordFormatObj record(GetOrCreateModuleRecord());
    EXPECT_EQ(record.GetFieldInt("Version"), 20240401);
    EXPECT_EQ(engine.Undo().History().back().name, "Manage Norvaskel defaults");

    // A document of this version is neither recorded nor changed.
    const std::string before = doc().Dump();
    engine.Journal().UndoCalls().clear();
    Notify("DOCC");
    EXPECT_EQ(doc().Dump(), before);
    for (const std::string& call : engine.Journal().UndoCalls())
        EXPECT_EQ(call.find("Record"), std::string::npos) << call;

    // An older stamp is raised inside the step, which undoes it.
    ASSERT_TRUE(record.SetFieldInt("Version", 20170101));
    Notify("DOCC");
    EXPECT_EQ(record.GetFieldInt("Version"), 20240401);
    ASSERT_TRUE(engine.Undo().UndoLast());
    EXPECT_EQ(record.GetFieldInt("Version"), 20170101);
}

TEST_F(DocumentNotificationsTest, TheUnitSystemIsAskedOnlyWhenASettingsFormatIsMissingAndNoneWasChosen) {
    GiveDocumentAFile();
    AddSettingsFormats({"DuctSettings", "PipingSettings", "ElectricalSettings"});
    Notify("DOCC");
    EXPECT_EQ(Questions(), 0u);

    gSDK->DeleteObject(gSDK->FindObjectByName("PipingSettings"), 0);
    engine.Alerts().ScriptAnswer(1);  // the first button: imperial
    Notify("DOCC");
    ASSERT_EQ(Questions(), 1u);
    const auto& question = engine.Alerts().Entries().back();
    EXPECT_EQ(question.message, "Norvaskel " + TXString::LoadLocalized("MEPSettings", "Alert_UnitSystem_Title"));
    int32_t profile = -1;
    ASSERT_TRUE(ReadDefaultProfile(profile));
    EXPECT_EQ(profile, 1);
    EXPECT_NE(gSDK->FindObjectByName("PipingSettings"), nullptr);

    // With a profile saved the formats are completed without a question.
    gSDK->DeleteObject(gSDK->FindObjectByName("DuctSettings"), 0);
    Notify("DOCC");
    EXPECT_EQ(Questions(), 1u);
    EXPECT_NE(gSDK->FindObjectByName("DuctSettings"), nullptr);
}

TEST_F(DocumentNotificationsTest, AnyAnswerButTheFirstButtonKeepsMetricUnits) {
    GiveDocumentAFile();
    engine.Alerts().ScriptAnswer(7);
    Notify("DOCC");
    int32_t profile = -1;
    ASSERT_TRUE(ReadDefaultProfile(profile));
    EXPECT_EQ(profile, 0);
}

TEST_F(DocumentNotificationsTest, ADocumentWithoutAFileIsNotCheckedForSettings) {
    Notify("DOCC");
    Notify("PObj");
    EXPECT_EQ(Questions(), 0u);
    EXPECT_EQ(gSDK->FindObjectByName("DuctSettings"), nullptr);
}

TEST_F(DocumentNotificationsTest, WorkspaceAndCopyNotificationsChangeNothing) {
    engine.Journal().KeepUndoCalls();
    GiveDocumentAFile();
    const std::string before = doc().Dump();
    Notify("NWKS");
    Notify("dcop");
    EXPECT_EQ(doc().Dump(), before);
    EXPECT_TRUE(engine.Journal().UndoCalls().empty());
}

// Class legends of older versions keep their classes in a record.
class ClassLegendUpgradeTest : public DocumentNotificationsTest {
protected:
    ClassLegendUpgradeTest() {
        StandIn::Document& d = doc();
        const ObjectId legend = StandIn::DefineParametricFormat(d, "NK_ClassLegend", "Class Legend");
        StandIn::AddField(d, legend, "__Version", RVFieldType::kText, StandIn::Value(TXString()));
        legacy = StandIn::CreateRecordFormat(d, "ClassLegend_Classes");
        for (const char* field : {"1", "2", "3", "4"})
            StandIn::AddField(d, legacy, field, RVFieldType::kInteger, StandIn::Value(int32_t(-1)));
        supply = gSDK->CreateClass("Supply");
        extract = gSDK->CreateClass("Extract");
        WriteDefaultProfile(0);
        VerifyDocumentSettings();
        GiveDocumentAFile();
    }
    RVHandle Legend(const char* version, std::vector<int32_t> classes) {
        const RVHandle legend = gSDK->CreateParametricObject("NK_ClassLegend");
        EXPECT_TRUE(RVParametricObj(legend).Set(SharedParam::kVersion, version));
        const RVHandle record = gSDK->CreateRecord(handle(legacy), legend);
        for (int32_t i = 0; i < static_cast<int32_t>(classes.size()); ++i) gSDK->SetFieldInt(record, i, classes[i]);
        return legend;
    }

    ObjectId legacy;
    int32_t supply, extract;
};

TEST_F(ClassLegendUpgradeTest, OldLegendsMoveTheirClassesOutOfTheRecordInOneStep) {
    // Class 99 is no class of the document; -1 ends the list.
    const RVHandle old = Legend("2017.02", {extract, 99, supply, -1});
    const RVHandle unversioned = Legend("", {supply});
    const RVHandle current = Legend("2018.1", {extract});
    const std::string before = doc().Dump();
    Notify("PObj");

    EXPECT_EQ(RVClassLegendObj(old).ReadClassList(), (std::vector<int32_t>{extract, supply}));
    EXPECT_EQ(RVClassLegendObj(unversioned).ReadClassList(), std::vector<int32_t>{supply});
    for (const RVHandle legend : {old, unversioned}) {
        EXPECT_EQ(RVParametricObj(legend).Get(SharedParam::kVersion), "2023.04.01");
        EXPECT_EQ(RVParametricObj(legend).FindAttachedRecord("ClassLegend_Classes"), nullptr);
    }
    // A legend of 2018 or later keeps its version and list; the old format goes.
    EXPECT_EQ(RVParametricObj(current).Get(SharedParam::kVersion), "2018.1");
    EXPECT_TRUE(RVClassLegendObj(current).ReadClassList().empty());
    EXPECT_EQ(gSDK->FindObjectByName("ClassLegend_Classes"), nullptr);

    // "Converting class legends" is one step that brings the document back.
    bool undone = false;
    while (engine.Undo().UndoLast()) undone = true;
    EXPECT_TRUE(undone);
    EXPECT_EQ(doc().Dump(), before);
}

TEST_F(ClassLegendUpgradeTest, AnObjectOfTheOldFormatsNameThatIsNoFormatStays) {
    gSDK->DeleteObject(handle(legacy), 0);
    const RVHandle group = gSDK->CreateEmptyGroup();
    gSDK->SetObjectName(group, "ClassLegend_Classes");
    Notify("PObj");
    EXPECT_EQ(gSDK->FindObjectByName("ClassLegend_Classes"), group);
}

// Equipment of 2017 lists its systems on its connectors only.
class OldSystemsUpgradeTest : public ClassLegendUpgradeTest {
protected:
    OldSystemsUpgradeTest() {
        StandIn::Document& d = doc();
        const ObjectId terminal = StandIn::DefineParametricFormat(d, "NK_AirTerminal", "Air Terminal");
        StandIn::AddField(d, terminal, "__Version", RVFieldType::kText, StandIn::Value(TXString()));
        const ObjectId connector = StandIn::DefineParametricFormat(d, "NK_DuctConnector", "Duct Connector");
        StandIn::AddField(d, connector, "__SystemIndex", RVFieldType::kInteger, StandIn::Value(int32_t(-1)));
        StandIn::AddField(d, connector, "__Family", RVFieldType::kText, StandIn::Value(TXString("-1")));
        system.Name = "Supply air";
        system.Family = 1;
        system.FamilyType = 0;
        AddSystem(Discipline::kDucting, system);
    }
    // An air terminal with one duct connector in its connector group.
    RVHandle Terminal(const char* version, int32_t systemIndex, RVHandle& connector) {
        StandIn::Document& d = doc();
        const ObjectId terminal = StandIn::CreateParametricObject(d, "NK_AirTerminal", d.ActiveLayer());
        EXPECT_TRUE(RVParametricObj(handle(terminal)).Set(SharedParam::kVersion, version));
        const ObjectId group = d.CreateAux(RVObjectType::kGroup, terminal);
        connector = handle(StandIn::CreateParametricObject(d, "NK_DuctConnector", group));
        EXPECT_TRUE(RVParametricObj(connector).Set(ConnectorParam::kSystemIndex, systemIndex));
        return handle(terminal);
    }
    std::vector<int32_t> Members() {
        return CMEPSystemConnected(GetSystemSettingsFormat(Discipline::kDucting, system)).GetIndices();
    }

    MEPSystemRecord system;
};

TEST_F(OldSystemsUpgradeTest, ConnectorsOfOldEquipmentJoinTheirSystemsAgain) {
    RVHandle oldConnector = nullptr, laterConnector = nullptr, freeConnector = nullptr;
    const RVHandle old = Terminal("2017.01", system.Id, oldConnector);
    const RVHandle later = Terminal("x2017.01", system.Id, laterConnector);
    const RVHandle unassigned = Terminal("2017.00", -1, freeConnector);
    Notify("PObj");

    EXPECT_EQ(Members(), std::vector<int32_t>{gSDK->GetObjectInternalIndex(oldConnector)});
    EXPECT_EQ(CMEPSystemConnected(oldConnector).GetIndices().size(), 1u);
    EXPECT_EQ(RVParametricObj(oldConnector).Get(ConnectorParam::kFamily), "1");
    EXPECT_EQ(RVParametricObj(old).Get(SharedParam::kVersion), "2023.04.01");
    EXPECT_EQ(RVParametricObj(unassigned).Get(SharedParam::kVersion), "2023.04.01");
    // Another version is recorded in the step but not changed.
    EXPECT_EQ(RVParametricObj(later).Get(SharedParam::kVersion), "x2017.01");
    EXPECT_TRUE(CMEPSystemConnected(laterConnector).GetIndices().empty());
    const auto& step = engine.Undo().History().back();
    EXPECT_EQ(step.name, "Update old systems");
    EXPECT_EQ(step.type, 26);
}

TEST_F(OldSystemsUpgradeTest, AConnectorOfASystemTheDocumentLacksStaysOutside) {
    RVHandle connector = nullptr;
    const RVHandle terminal = Terminal("2017.02", system.Id + 5, connector);
    Notify("PObj");
    EXPECT_TRUE(Members().empty());
    EXPECT_EQ(RVParametricObj(connector).Get(ConnectorParam::kSystemIndex), system.Id + 5);
    EXPECT_EQ(RVParametricObj(terminal).Get(SharedParam::kVersion), "2023.04.01");
}
