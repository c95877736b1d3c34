#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "DocumentChecks.h"
#include "ModuleFixture.h"
#include "TempFolder.h"
#include "core/records/SharedParams.h"
#include "organisation/CMenu_Defaults.h"
#include "organisation/reports/DefaultReportBuilder.h"
#include "organisation/reports/ReportColumnSets.h"
#include "rvfc/RVParametricObj.h"
#include "rvfc/SDKLayer.h"

using namespace Norvaskel;

namespace default_reports_tests {

// Returns the first report whose criteria contains the type in the form ['type'], or null when no
// report does.
const ReportDefinition* FindReport(const ReportList& reports, const TXString& criteriaName) {
    for (const ReportDefinition& report : reports)
        if (report.criteria.str().find("['" + criteriaName.str() + "']") != std::string::npos) return &report;
    return nullptr;
}

std::vector<std::string> Titles(const ReportDefinition& report) {
    std::vector<std::string> titles;
    for (const ReportColumn& column : report.columns) titles.push_back(column.title.str());
    return titles;
}

TEST(ReportColumnSets, EachReportHasItsColumnsAndCriteriaForm) {
    const ReportList reports = DefaultReportList();
    ASSERT_EQ(reports.size(), 30u);
    // The routed form starts with INOBJECT, and the drawing test below shows such reports also
    // listing objects inside groups. kB is the same text, used for insulation and lining, whose
    // criteria still lack the segment-group clause.
    const char* const kA = "=DATABASE((INOBJECT & NOTINREFDLVP & (R IN['";
    const char* const kB = kA;
    const char* const kC = "=DATABASE((NOTINREFDLVP & (R IN['";
    const struct {
        const char* type;
        size_t columns;
        const char* form;
        bool excludesGroups;  // form A: no segment group
    } cases[] = {
        {"NK_PipeComponent", 8, kA, true},
        {"NK_DuctComponent", 8, kA, true},
        {"NK_CablecarrierComponent", 9, kA, true},
        {"NK_PipePlaceholder", 8, kA, true},
        {"NK_DuctPlaceholder", 8, kA, true},
        {"NK_CablecarrierPlaceholder", 9, kA, true},
        {"NK_ElectricalSwitch", 7, kC, false},
        {"NK_CommunicationDevice", 5, kC, false},
        {"NK_DataDevice", 5, kC, false},
        {"NK_ElectricalFixture", 5, kC, false},
        {"NK_ElectricalDevice", 5, kC, false},
        {"NK_FireAlarmDevice", 5, kC, false},
        {"NK_LightingFixture", 5, kC, false},
        {"NK_NurseCallDevice", 5, kC, false},
        {"NK_SecurityDevice", 5, kC, false},
        {"NK_TelephoneDevice", 5, kC, false},
        {"NK_Junctionbox", 5, kC, false},
        {"NK_DataSwitch", 5, kC, false},
        {"NK_BranchPanel", 6, kC, false},
        {"NK_SwitchBoard", 6, kC, false},
        {"NK_DataPanel", 5, kC, false},
        {"NK_DuctAccessory", 4, kC, false},
        {"NK_PipeAccessory", 4, kC, false},
        {"NK_PlumbingFixture", 6, kC, false},
        {"NK_MechanicalEquipment", 5, kC, false},
        {"NK_Void", 10, kC, false},
        {"NK_SymbolObject", 10, kC, false},
        {"NK_Radiator", 16, kC, false},
        {"NK_Insulation", 10, kB, false},
        {"NK_Lining", 10, kB, false},
    };
    // cases is indexed together with reports, so the order of DefaultReportList is checked as well
    // as its content.
    for (size_t i = 0; i < std::size(cases); ++i) {
        const auto& c = cases[i];
        SCOPED_TRACE(c.type);
        const ReportDefinition& report = reports[i];
        const std::string quoted = std::string("'") + c.type + "'";
        // rfind(x, 0) == 0 tests that the string starts with x.
        EXPECT_EQ(report.criteria.str().rfind(c.form, 0), 0u) << report.criteria.str();
        EXPECT_NE(report.criteria.str().find(quoted + "]"), std::string::npos);
        // Only reports with the form A flag carry the clause that drops component type 2, the
        // segment groups.
        EXPECT_EQ(report.criteria.str().find(".'ComponentType'<>'2'") != std::string::npos, c.excludesGroups);
        // Every report puts its database row at row 2, the row the drawing test below counts.
        EXPECT_EQ(report.rows, 2);
        ASSERT_EQ(report.columns.size(), c.columns);
        EXPECT_EQ(report.columns[0].title, "='Internal Index'");
        EXPECT_EQ(report.columns[0].formula, "=RUNSCRIPT(120; 'Norvaskel/NK_GetInternalIndex.vs')");
        // Every field is read from the record of the type's own name.
        for (size_t column = 1; column < report.columns.size(); ++column)
            EXPECT_EQ(report.columns[column].formula.str().rfind("=" + quoted + ".'", 0), 0u);
        EXPECT_EQ(report.name.str().rfind("Norvaskel_", 0), 0u);
        // Seven is the length of " Report", so the name must end with it.
        EXPECT_EQ(report.name.str().size() - report.name.str().rfind(" Report"), 7u);
    }
}

TEST(ReportColumnSets, TypeDependentColumnsFollowTheTypeWhateverItsCase) {
    const ReportList reports = DefaultReportList();
    // The lambda is defined before the alias below, so Titles inside it still names the helper
    // function.
    const auto titles = [&](const char* type) { return Titles(*FindReport(reports, type)); };
    using Titles = std::vector<std::string>;
    EXPECT_EQ(titles("NK_CablecarrierComponent"),
              (Titles{"='Internal Index'", "='Material'", "='Type'", "='Component'", "='Family'", "='FamilyType'",
                      "='Shape'", "='Size'", "='Length'"}));
    // The cable carrier report has a Type column that the pipe report lacks, giving 9 columns
    // against 8.
    EXPECT_EQ(FindReport(reports, "NK_CablecarrierComponent")->columns[2].formula,
              "='NK_CablecarrierComponent'.'Type'");
    EXPECT_EQ(titles("NK_ElectricalSwitch"),
              (Titles{"='Internal Index'", "='Type'", "='User defined type'", "='Name'", "='Description'",
                      "='Symbol (primary)'", "='Symbol (secondary)'"}));
    EXPECT_EQ(titles("NK_SwitchBoard")[1], "='Distribution System'");
    EXPECT_EQ(titles("NK_DataPanel")[1], "='Name'");
    EXPECT_EQ(titles("NK_MechanicalEquipment"),
              (Titles{"='Internal Index'", "='User defined type'", "='Name'", "='Description'", "='Symbol'"}));
    EXPECT_EQ(titles("NK_PlumbingFixture")[1], "='Type'");
    const ReportDefinition& voids = *FindReport(reports, "NK_Void");
    // Title and field differ here: the ID column reads the strID field.
    EXPECT_EQ(voids.columns[1].title, "='ID'");
    EXPECT_EQ(voids.columns[1].formula, "='NK_Void'.'strID'");
}

// The worked example: the pipe component report, cell by cell.
TEST(ReportColumnSets, ThePipeComponentReportReadsItsFieldsFromThePipeRecord) {
    ReportList reports;
    // Builds into an empty list so that the one report it adds can be checked alone.
    AddRoutedComponentReport(reports, "Pipe Component", "NK_PipeComponent");
    ASSERT_EQ(reports.size(), 1u);
    const ReportDefinition& report = reports[0];
    EXPECT_EQ(report.name, "Norvaskel_Pipe Component Report");
    EXPECT_EQ(report.criteria,
              "=DATABASE((INOBJECT & NOTINREFDLVP & (R IN['NK_PipeComponent']) & "
              "('NK_PipeComponent'.'ComponentType'<>'2')))");
    const std::vector<std::pair<const char*, const char*>> expected = {
        {"='Internal Index'", "=RUNSCRIPT(120; 'Norvaskel/NK_GetInternalIndex.vs')"},
        {"='Material'", "='NK_PipeComponent'.'Material'"},
        {"='Component'", "='NK_PipeComponent'.'ComponentType'"},
        {"='Family'", "='NK_PipeComponent'.'strFamily'"},
        {"='FamilyType'", "='NK_PipeComponent'.'strFamilyType'"},
        {"='Shape'", "='NK_PipeComponent'.'Shape'"},
        {"='Size'", "='NK_PipeComponent'.'Size'"},
        {"='Length'", "='NK_PipeComponent'.'Length'"},
    };
    ASSERT_EQ(report.columns.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(report.columns[i].title, expected[i].first);
        EXPECT_EQ(report.columns[i].formula, expected[i].second);
    }
}

TEST(ReportColumnSets, AQuoteInATypeNameStaysInsideItsQuotes) {
    // Each quote in the type name is doubled, so the text meant to close the list stays inside the
    // quoted name; this criteria uses the form without INOBJECT.
    EXPECT_EQ(PlacedObjectCriteria("X']) | (R IN['NK_DuctComponent"),
              "=DATABASE((NOTINREFDLVP & (R IN['X'']) | (R IN[''NK_DuctComponent'])))");
}

// A host whose template folder is a fresh folder, with the module.
class DefaultReportsTest : public WithTempFolder, public ModuleFixture {
protected:
    // Static because it runs in the base initializer list; temp belongs to WithTempFolder, which
    // is listed first and so is built before ModuleFixture.
    static StandIn::Engine::Config ConfigFor(const TempFolder& folder) {
        StandIn::Engine::Config config = StandIn::Engine::DefaultConfig();
        config.folders[{RVFolderSelector::kTemplates, RVFolderUser::kUser}] = folder.path() / "templates";
        return config;
    }
    DefaultReportsTest() : ModuleFixture(ConfigFor(temp)) {
        // The folder itself is made only in the constructor body, after the engine has been
        // configured with its path.
        std::filesystem::create_directories(temp.path() / "templates");
    }

    std::filesystem::path TemplateFile() const { return temp.path() / "templates" / kReportTemplateName; }
    std::vector<std::string> DocumentCalls() {
        std::vector<std::string> calls;
        for (const auto& call : engine.References().Calls()) calls.push_back(call.what);
        return calls;
    }
    // The worksheets of the template, by name, in document order.
    std::vector<std::string> TemplateWorksheets() {
        std::vector<std::string> names;
        for (const StandIn::ResourceItem& item :
             engine.Library().FileResources(RVObjectType::kWorksheet, TemplateFile()))
            names.push_back(item.name.str());
        return names;
    }
    // Runs `edit` inside the template document, which is then written back.
    template <class Edit>
    void EditTemplate(Edit edit) {
        std::string error;
        // After the edit, closing the reference document writes it back to the template file; a
        // failed ASSERT here returns from this function only.
        ASSERT_TRUE(engine.OpenReferenceDocument(TemplateFile(), false, error)) << error;
        edit();
        ASSERT_TRUE(engine.CloseReferenceDocument(TemplateFile(), error)) << error;
    }
    std::vector<std::string> AlertTitles() {
        std::vector<std::string> titles;
        for (const auto& alert : engine.Alerts().Entries()) titles.push_back(alert.message.str());
        return titles;
    }
    // Reads a localized string from the Global table, so expectations follow the loaded strings
    // rather than fixed text.
    static std::string Global(const char* key) { return TXString::LoadLocalized("Global", key).str(); }
};

TEST_F(DefaultReportsTest, AMissingTemplateIsBuiltInANewDocumentAtStartUpAndTheUserIsTold) {
    // Keeps the undo journal so the undo calls of the build can be counted below.
    engine.Journal().KeepUndoCalls();
    // The user's document is dumped before the build to show that the build leaves it unchanged.
    const std::string userDocument = DumpApartFromCounters(doc());
    DefaultReportBuilder().CreateDefaultReports(false);

    // A new document is opened, the template is built in it and closed under its file name, and
    // then the references are refreshed.
    EXPECT_EQ(DocumentCalls(), (std::vector<std::string>{"Open new", "Close Norvaskel Reports.rvx", "Refresh"}));
    EXPECT_EQ(DumpApartFromCounters(doc()), userDocument);
    // One step for every deletion and creation, made in the template.
    EXPECT_EQ(std::count(engine.Journal().UndoCalls().begin(), engine.Journal().UndoCalls().end(), "BeginUndoEvent 21"),
              1);
    EXPECT_NE(std::find(engine.Journal().UndoCalls().begin(), engine.Journal().UndoCalls().end(),
                        "NameUndoEvent WorksheetManager"),
              engine.Journal().UndoCalls().end());

    std::vector<std::string> expected;
    for (const ReportDefinition& report : DefaultReportList()) expected.push_back(report.name.str());
    EXPECT_EQ(TemplateWorksheets(), expected);
    EXPECT_EQ(expected.front(), "Norvaskel_Pipe Component Report");
    // Index 3 shows that the placeholder reports follow the three component reports.
    EXPECT_EQ(expected[3], "Norvaskel_Pipe Placeholder Report");
    EXPECT_EQ(expected.back(), "Norvaskel_Lining Report");

    ASSERT_EQ(AlertTitles(), std::vector<std::string>{Global("Alert_DefaultReports_Title")});
    EXPECT_EQ(engine.Alerts().Entries()[0].advice, Global("Alert_DefaultReports_Advice"));
    // The alert comes after the refresh.
    EXPECT_EQ(engine.References().Calls().back().alertsBefore, 0u);
}

TEST_F(DefaultReportsTest, TheFirstActivationOfTheHostBuildsAMissingTemplateOnce) {
    engine.Updates().Start();
    // The first activation notice builds the missing template and raises the alert.
    engine.Updates().Notify(RVTag("AppA"), 0);
    EXPECT_TRUE(std::filesystem::is_regular_file(TemplateFile()));
    EXPECT_EQ(AlertTitles(), std::vector<std::string>{Global("Alert_DefaultReports_Title")});
    std::filesystem::remove(TemplateFile());
    // A second notice, with the template removed again, builds nothing and adds no alert.
    engine.Updates().Notify(RVTag("AppA"), 0);
    EXPECT_FALSE(std::filesystem::exists(TemplateFile()));
    EXPECT_EQ(engine.Alerts().Entries().size(), 1u);
}

TEST_F(DefaultReportsTest, AtStartUpAnExistingTemplateIsLeftAlone) {
    // The first call creates the template; the second, also at start-up, must find it and do
    // nothing.
    DefaultReportBuilder().CreateDefaultReports(false);
    const std::string file = temp.Read("templates/Norvaskel Reports.rvx");
    engine.Alerts().Clear();
    const size_t calls = engine.References().Calls().size();

    DefaultReportBuilder().CreateDefaultReports(false);
    EXPECT_EQ(engine.References().Calls().size(), calls);
    EXPECT_TRUE(engine.Alerts().Entries().empty());
    // The file is compared byte for byte, so it must not even be rewritten.
    EXPECT_EQ(temp.Read("templates/Norvaskel Reports.rvx"), file);
}

TEST_F(DefaultReportsTest, ARebuildNamesTheWorksheetsWhoseOwnChangesItReplaces) {
    // The template is built first so that the edits below have worksheets to change.
    DefaultReportBuilder().CreateDefaultReports(true);
    EditTemplate([&] {
        // A column added by hand to one report, a note of the user's, and an
        // object that is no worksheet under another report's name.
        const RVHandle duct = gSDK->FindObjectByName("Norvaskel_Duct Component Report");
        gSDK->SetWorksheetCellsFormula(duct, {1, 1, 1, 1}, "='My index'");
        gSDK->CreateWorksheet("My notes", 2, 2);
        const RVHandle lining = gSDK->FindObjectByName("Norvaskel_Lining Report");
        // The lining worksheet is deleted and an empty group takes over its name.
        gSDK->DeleteObject(lining, 1);
        const RVHandle group = gSDK->CreateEmptyGroup();
        gSDK->SetObjectName(group, "Norvaskel_Lining Report");
    });
    engine.Alerts().Clear();

    engine.Menus().Run("NK_Defaults", DefaultsItem::kReports);
    ASSERT_EQ(AlertTitles(), std::vector<std::string>{Global("Alert_DefaultReports_Title")});
    const std::string advice = engine.Alerts().Entries()[0].advice.str();
    // Only the duct report is listed: My notes is no default report, and the lining name now
    // belongs to a group, so neither is replaced.
    EXPECT_EQ(advice, Global("Alert_DefaultReports_Advice") + "\n" + Global("Alert_DefaultReports_Replaced") +
                          "\nNorvaskel_Duct Component Report");
    EditTemplate([&] {
        TXString cell;
        gSDK->GetWorksheetCellFormula(gSDK->FindObjectByName("Norvaskel_Duct Component Report"), 1, 1, cell);
        // The hand edit to cell (1,1) has been overwritten by the default title.
        EXPECT_EQ(cell, "='Internal Index'");
        EXPECT_NE(gSDK->FindObjectByName("My notes"), nullptr);
        // The group keeps its name: the lining report is not made over it.
        const RVHandle lining = gSDK->FindObjectByName("Norvaskel_Lining Report");
        EXPECT_EQ(gSDK->GetObjectTypeCode(lining), RVObjectType::kGroup);
    });
    // Run again, the rebuild replaces nothing of the user's.
    engine.Alerts().Clear();
    // Nothing of the user's is left to replace, so the advice carries no replaced list.
    engine.Menus().Run("NK_Defaults", DefaultsItem::kReports);
    ASSERT_EQ(engine.Alerts().Entries().size(), 1u);
    EXPECT_EQ(engine.Alerts().Entries()[0].advice, Global("Alert_DefaultReports_Advice"));
}

// What the user does with the template: brings its reports into the drawing
// and lets the host work them out.
TEST_F(DefaultReportsTest, TheReportsBroughtIntoTheDrawingListTheObjectsPlacedThere) {
    const auto place = [](const char* type, double x) { return gSDK->CreateParametricAtPoint(type, x, 0, 0, 0); };
    std::vector<int32_t> ductIndices;
    for (double x : {0.0, 1000.0}) ductIndices.push_back(gSDK->GetObjectInternalIndex(place("NK_DuctComponent", x)));
    // A segment group is left out of the routed reports.
    const RVHandle segmentGroup = place("NK_DuctComponent", 2000);
    ASSERT_TRUE(RVFC::RVObjects::RVParametricObj(segmentGroup).Set(SharedParam::kComponentType, "2"));
    // Routed reports list objects inside groups too; the device reports only
    // those placed on their own.
    const RVHandle group = gSDK->CreateEmptyGroup();
    place("NK_PipeComponent", 0);
    gSDK->AddObjectToContainer(place("NK_PipeComponent", 1000), group);
    place("NK_LightingFixture", 0);
    gSDK->AddObjectToContainer(place("NK_LightingFixture", 1000), group);
    place("NK_LightingFixture", 2000);
    place("NK_DataPanel", 0);
    // Duct: three placed, with the segment group dropped. Pipe: both count, including the one in
    // the group. Lighting fixture: three placed, with the one in the group dropped. Data panel:
    // one. Every other report must find nothing.
    const std::map<std::string, int32_t> expected = {
        {"Norvaskel_Duct Component Report", 2},
        {"Norvaskel_Pipe Component Report", 2},
        {"Norvaskel_Lighting Fixture Report", 2},
        {"Norvaskel_Data Panel Report", 1},
    };

    engine.Menus().Run("NK_Defaults", DefaultsItem::kReports);
    const auto items = engine.Library().FileResources(RVObjectType::kWorksheet, TemplateFile());
    // All 30 reports must be present in the template.
    ASSERT_EQ(items.size(), 30u);
    for (const StandIn::ResourceItem& item : items) {
        SCOPED_TRACE(item.name.str());
        // Each worksheet is imported into the drawing and recalculated, then its database row 2 is
        // counted.
        const RVHandle sheet = handle(engine.Library().Import(item));
        ASSERT_NE(sheet, nullptr);
        ASSERT_TRUE(gSDK->RecalculateWorksheet(sheet));
        ASSERT_TRUE(gSDK->IsWorksheetDatabaseRow(sheet, 2));
        const auto it = expected.find(item.name.str());
        const int32_t count = gSDK->GetWorksheetSubrowCount(sheet, 2);
        EXPECT_EQ(count, it == expected.end() ? 0 : it->second);
        // Only the duct report has its first-column values checked.
        if (item.name != "Norvaskel_Duct Component Report") continue;
        // The first column holds each object's internal index.
        std::vector<int32_t> indices;
        for (int32_t subrow = 1; subrow <= count; ++subrow) {
            double value = 0;
            EXPECT_TRUE(gSDK->GetWorksheetSubrowCellValue(sheet, 2, subrow, 1, value));
            indices.push_back(static_cast<int32_t>(value));
        }
        // Both lists are sorted because the order of subrows is not part of the check.
        std::sort(indices.begin(), indices.end());
        std::sort(ductIndices.begin(), ductIndices.end());
        EXPECT_EQ(indices, ductIndices);
    }
}

TEST_F(DefaultReportsTest, ATemplateThatCannotBeWrittenIsReportedAsSuch) {
    std::filesystem::remove_all(temp.path() / "templates");
    // A plain file named templates sits where the folder must be, so the template cannot be
    // written.
    temp.Write("templates", "a file where the folder should be");
    DefaultReportBuilder().CreateDefaultReports(true);
    EXPECT_EQ(AlertTitles(), std::vector<std::string>{Global("Alert_DefaultReports_NotSaved_Title")});
    EXPECT_EQ(engine.Alerts().Entries()[0].kind, StandIn::AlertLog::Kind::Error);
}

TEST(DefaultReportsWithoutTemplateFolder, NothingIsBuiltWhereTheTemplateCannotBeKept) {
    // This engine is built without the fixture's config; per the test name, no templates folder is
    // set, so the menu item only reports an error.
    StandIn::Engine engine;
    engine.AddModule({&plugin_module_ver, &plugin_module_main, &plugin_module_deinit}, "Norvaskel");
    engine.Menus().Run("NK_Defaults", DefaultsItem::kReports);
    EXPECT_TRUE(engine.References().Calls().empty());
    ASSERT_EQ(engine.Alerts().Entries().size(), 1u);
    EXPECT_EQ(engine.Alerts().Entries()[0].kind, StandIn::AlertLog::Kind::Error);
}

TEST_F(DefaultReportsTest, UnknownItemsChangeNothing) {
    const std::string before = DumpApartFromCounters(doc());
    // Items 0 and 3 are not the reports item; each must leave the document, alerts and reference
    // calls untouched.
    for (int32_t item : {0, 3}) {
        engine.Menus().Run("NK_Defaults", item);
        EXPECT_EQ(DumpApartFromCounters(doc()), before);
        EXPECT_TRUE(engine.Alerts().Entries().empty());
        EXPECT_TRUE(engine.References().Calls().empty());
    }
}

}  // namespace default_reports_tests
