#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "ModuleFixture.h"
#include "UserFolder.h"
#include "WorkspaceServices.h"
#include "WorkspaceTree.h"
#include "Workspaces.h"
#include "rvfc/RVCOMPtr.h"
#include "workspace/WorkspaceGenerator.h"

using namespace Norvaskel;

namespace workspace_generator_tests {

using Json = nlohmann::ordered_json;

class WorkspaceGeneratorTest : public WithTempFolder, public ModuleFixture {
protected:
    WorkspaceGeneratorTest() : ModuleFixture(UserFolderConfig(temp)) {}

    // Runs the command as the user does, answering the confirmation.
    void Run(bool agree) {
        engine.Alerts().ScriptAnswer(agree ? 1 : 0);
        ASSERT_TRUE(engine.Menus().Run("NK_CW_Zultane"));
    }
    Json Saved(const char* name) {
        const std::string dump = engine.WorkspaceFiles().Dump(name);
        return dump.empty() ? Json() : Json::parse(dump);
    }
    static std::vector<std::string> Titles(const Json& list, const char* key) {
        std::vector<std::string> titles;
        for (const Json& each : list) titles.push_back(each[key].get<std::string>());
        return titles;
    }
    static const Json& Titled(const Json& list, const char* key, const std::string& title) {
        for (const Json& each : list)
            if (each[key] == title) return each;
        throw std::out_of_range(title);
    }
};

// The product menu top to bottom, written from the generator's description:
// submenus by title, commands by name, separators as "-".
const std::vector<std::string> kProductMenu = {"Provision for Voids",
                                               "Select similar objects",
                                               "Conversion",
                                               "MEP Settings",
                                               "Connectors",
                                               "Systems",
                                               "Manage insulation",
                                               "MEPSizing",
                                               "-",
                                               "-",
                                               "ReplaceSymbol",
                                               "-",
                                               "-",
                                               "Organisation - Objects",
                                               "Organisation - Records",
                                               "OEP",
                                               "-",
                                               "(Defaults)",
                                               "-",
                                               "NK_PathManager",
                                               "-",
                                               "(WorksheetManager)"};

TEST_F(WorkspaceGeneratorTest, TheGeneratedWorkspaceHoldsTheModulesMenuAndPaletteOnceAlsoAfterASecondRun) {
    Run(true);
    EXPECT_EQ(engine.WorkspaceFiles().CurrentName(), TXString("Standard_Norvaskel"));
    const auto& question = engine.Alerts().Entries().front();
    EXPECT_NE(question.advice.str().find("Standard_Norvaskel.rvw"), std::string::npos) << question.advice.str();
    const Json first = Saved("Standard_Norvaskel.rvw");
    ASSERT_FALSE(first.is_null());

    // The second run starts from the generated workspace, which is current.
    Run(true);
    EXPECT_EQ(engine.WorkspaceFiles().CurrentName(), TXString("Standard_Norvaskel"));
    EXPECT_TRUE(Saved("Standard_Norvaskel_Norvaskel.rvw").is_null());
    const Json second = Saved("Standard_Norvaskel.rvw");
    for (const Json* workspace : {&first, &second}) {
        // The host's own menus and palette stay, before the module's.
        EXPECT_EQ(Titles((*workspace)["menus"], "title"), (std::vector<std::string>{"File", "Edit", "Norvaskel"}));
        EXPECT_EQ(Titles((*workspace)["palettes"], "title"), (std::vector<std::string>{"Basic", "Norvaskel"}));
        const Json& palette = Titled((*workspace)["palettes"], "title", "Norvaskel");
        EXPECT_EQ(Titles(palette["toolSets"], "title"),
                  (std::vector<std::string>{"Utilities", "Ducting Engineering", "Piping Engineering",
                                            "Electrical Engineering", "Connectors", "Systems"}));
    }
    // The same structure both times; only the fresh identifiers differ.
    EXPECT_EQ(Titled(first["menus"], "title", "Norvaskel")["items"].size(),
              Titled(second["menus"], "title", "Norvaskel")["items"].size());
}

TEST_F(WorkspaceGeneratorTest, AUsersOwnMenuAndPaletteTitledLikeTheModulesStayThroughEveryRun) {
    // The user made a menu and a palette of their own named after the module.
    {
        std::string error;
        std::unique_ptr<StandIn::WorkspaceTree> tree = engine.WorkspaceFiles().Read("Standard.rvw", error);
        ASSERT_TRUE(tree) << error;
        StandIn::WsMenu* menu = tree->MakeMenu();
        menu->identifier = "user.menu.1";
        menu->title = "Norvaskel";
        tree->bar.menus.push_back(menu);
        StandIn::WsPalette* palette = tree->Make<StandIn::WsPalette>();
        palette->identifier = "user.palette.1";
        palette->title = "NORVASKEL";
        tree->palettes.push_back(palette);
        ASSERT_TRUE(engine.WorkspaceFiles().Write(*tree, "Standard.rvw", error)) << error;
    }
    Run(true);
    Run(true);
    const Json saved = Saved("Standard_Norvaskel.rvw");
    EXPECT_EQ(Titles(saved["menus"], "title"), (std::vector<std::string>{"File", "Edit", "Norvaskel", "Norvaskel"}));
    EXPECT_EQ(Titles(saved["menus"], "id")[2], "user.menu.1");
    EXPECT_EQ(Titles(saved["palettes"], "title"), (std::vector<std::string>{"Basic", "NORVASKEL", "Norvaskel"}));
    EXPECT_EQ(Titles(saved["palettes"], "id")[1], "user.palette.1");
}

TEST_F(WorkspaceGeneratorTest, TheProductMenuReadsInItsOrderWithItsCommandsInTheirSubmenus) {
    Run(true);
    const Json menu = Titled(Saved("Standard_Norvaskel.rvw")["menus"], "title", "Norvaskel");
    std::vector<std::string> shown;
    for (const Json& item : menu["items"]) {
        std::string text = item["text"];
        if (item.contains("submenu") && item["submenu"]["title"] != text) text = "(?)";
        shown.push_back(text);
    }
    // The Defaults and WorksheetManager submenus take their titles from
    // tables other parts of the module own; compare them by place.
    std::vector<std::string> expected = kProductMenu;
    expected[17] = shown.size() > 17 ? shown[17] : "";
    expected[21] = shown.size() > 21 ? shown[21] : "";
    EXPECT_EQ(shown, expected);
    EXPECT_TRUE(menu["items"][17].contains("submenu"));
    EXPECT_TRUE(menu["items"][21].contains("submenu"));

    const auto commands = [&](size_t at) {
        std::vector<std::string> names;
        for (const Json& item : menu["items"][at]["submenu"]["items"]) names.push_back(item["text"]);
        return names;
    };
    EXPECT_EQ(commands(2), (std::vector<std::string>{"ConvertToMEPComponent", "-", "ConvertToSymbolObject", "-",
                                                     "ConvertToArrayObject"}));
    EXPECT_EQ(commands(3), (std::vector<std::string>{"DuctingSettings", "ElectricalSettings", "PipingSettings"}));
    EXPECT_EQ(commands(17), std::vector<std::string>{"NK_Defaults"});
    // A command that names its items carries them as chunks.
    const Json& createSystem = menu["items"][5]["submenu"]["items"][0];
    EXPECT_EQ(createSystem["text"], "CreateSystem");
    EXPECT_TRUE(createSystem["chunkItem"].get<bool>());
    EXPECT_EQ(createSystem["chunks"].size(), 3U);
    EXPECT_EQ(createSystem["chunks"][0], TXString::LoadLocalized("CreateSystem", "menu1").str());
}

TEST_F(WorkspaceGeneratorTest, CommandsAndToolsAreNumberedInCreationOrderFrom1215) {
    Run(true);
    const Json workspace = Saved("Standard_Norvaskel.rvw");
    const Json& menu = Titled(workspace["menus"], "title", "Norvaskel");
    EXPECT_EQ(menu["items"][4]["submenu"]["items"][0]["text"], "InsertConnector");
    EXPECT_EQ(menu["items"][4]["submenu"]["items"][0]["number"], 1215);
    EXPECT_EQ(menu["items"][5]["submenu"]["items"][0]["number"], 1216);  // CreateSystem
    EXPECT_EQ(menu["items"][7]["number"], 1218);                         // MEPSizing
    EXPECT_EQ(menu["items"][8]["number"], 0);                            // a separator
    EXPECT_EQ(menu["items"][0]["number"], 0);                            // a submenu item
    EXPECT_EQ(menu["items"][19]["number"], 1232);                        // NK_PathManager
    // 19 commands take 1215 to 1233; the tools follow, a cell's tool before
    // the tools stacked under it.
    const Json& sets = Titled(workspace["palettes"], "title", "Norvaskel")["toolSets"];
    EXPECT_EQ(sets[0]["tools"][0]["text"], "tz_SymbolObject Tool");
    EXPECT_EQ(sets[0]["tools"][0]["number"], 1234);
    const Json& electrical = sets[3]["tools"];
    EXPECT_EQ(electrical[2]["text"], "tz_ElectricalFixture Tool");
    const int first = electrical[2]["number"];
    EXPECT_EQ(electrical[2]["stacked"].size(), 4U);
    EXPECT_EQ(electrical[2]["stacked"][0]["text"], "tz_LightingFixture Tool");
    EXPECT_EQ(electrical[2]["stacked"][0]["number"], first + 1);
    EXPECT_EQ(electrical[3]["number"], first + 5);
    // A tool standing in two sets is an item of its own in each.
    EXPECT_EQ(sets[1]["tools"][6]["text"], "tz_MEP Segment Label Tool");
    EXPECT_EQ(sets[2]["tools"][7]["text"], "tz_MEP Segment Label Tool");
    EXPECT_NE(sets[1]["tools"][6]["number"], sets[2]["tools"][7]["number"]);
    // Each set has its icon; the palette stands in the middle of the screen.
    for (const Json& set : sets) EXPECT_GT(set["iconBytes"].get<size_t>(), 0U) << set["title"];
    const Json& palette = Titled(workspace["palettes"], "title", "Norvaskel");
    EXPECT_EQ(palette["position"], Json::array({960, 540}));
    EXPECT_EQ(palette["value"], 4);
}

TEST_F(WorkspaceGeneratorTest, DecliningOrAHostWithoutTheServicesChangesNothing) {
    Run(false);
    EXPECT_EQ(engine.WorkspaceFiles().CurrentName(), TXString("Standard"));
    EXPECT_TRUE(Saved("Standard_Norvaskel.rvw").is_null());

    engine.Components().RemoveHostFactory(WorkspaceEditService::kID);
    engine.Alerts().Clear();
    Run(true);
    EXPECT_EQ(engine.WorkspaceFiles().CurrentName(), TXString("Standard"));
    EXPECT_TRUE(Saved("Standard_Norvaskel.rvw").is_null());
    // Without the service there is no current workspace to name: nothing is asked.
    EXPECT_TRUE(engine.Alerts().Entries().empty());
}

TEST_F(WorkspaceGeneratorTest, AWorkspaceFileThatCannotBeReadIsReportedAndNothingIsWritten) {
    temp.Write("Workspaces/Standard.rvw", "{ damaged");
    Run(true);
    const auto& alerts = engine.Alerts().Entries();
    ASSERT_EQ(alerts.size(), 2U);
    EXPECT_EQ(alerts[1].kind, StandIn::AlertLog::Kind::Information);
    EXPECT_NE(alerts[1].message.str().find("Standard.rvw"), std::string::npos) << alerts[1].message.str();
    EXPECT_EQ(engine.WorkspaceFiles().CurrentName(), TXString("Standard"));
    EXPECT_TRUE(Saved("Standard_Norvaskel.rvw").is_null());
}

TEST(WorkspaceNames, TheSavedNameAppendsTheSuffixOnceAndThePatternTakesOnlyItsOneText) {
    const struct {
        const char* current;
        const char* opened;
        const char* saved;
    } cases[] = {
        {"Standard", "Standard.rvw", "Standard_Norvaskel.rvw"},
        {"Standard_Norvaskel", "Standard_Norvaskel.rvw", "Standard_Norvaskel.rvw"},
        {"My_norvaskel", "My_norvaskel.rvw", "My_Norvaskel.rvw"},
        {"_Norvaskel", "_Norvaskel.rvw", "_Norvaskel_Norvaskel.rvw"},
    };
    for (const auto& c : cases) {
        const WorkspaceNames names = WorkspaceNamesFor(c.current);
        EXPECT_EQ(names.opened, TXString(c.opened));
        EXPECT_EQ(names.saved, TXString(c.saved));
        EXPECT_EQ(names.current + ".rvw", names.saved);
    }
    EXPECT_EQ(FormatWithString("Save as %s?", "A.rvw"), TXString("Save as A.rvw?"));
    EXPECT_EQ(FormatWithString("%s and %s, 100%% %d %n", "A"), TXString("A and %s, 100% %d %n"));
}

}  // namespace workspace_generator_tests
