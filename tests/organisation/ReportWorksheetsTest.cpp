/*
 * Tests how report worksheets are built and managed. This covers quoting names in formulas, and
 * MakeAoeReport turning the browser's records, fields and column count into a worksheet spec. It
 * also covers CreateReportWorksheet writing that spec into the document, and deleting and listing
 * worksheets. Row 1 of a sheet holds the column titles; row 2 holds the criteria in column 0, then
 * one formula per column, and recalculation fills row 2's subrows, one per matching object.
 * BrowserReportTest takes the same path from the browser's Report button, with the name prompt's
 * script queued after the browser's.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "DocumentChecks.h"
#include "Layers.h"
#include "ModuleFixture.h"
#include "RecordFormats.h"
#include "Symbols.h"
#include "core/host/UndoScope.h"
#include "organisation/browser/AoeReport.h"
#include "organisation/browser/CAOE_Dialog.h"
#include "organisation/worksheets/FormulaNames.h"
#include "organisation/worksheets/ReportWorksheets.h"
#include "rvfc/RVRecordFormatObj.h"
#include "rvfc/SDKLayer.h"
#include "rvfc/ui/CStandardEditTextBoxDlg.h"
#include "sdk/SDKLayers.h"
#include "sdk/SDKRecords.h"
#include "sdk/SDKUndo.h"

using namespace Norvaskel;
using StandIn::DialogScript;

namespace report_worksheets_tests {

constexpr const char* kDuct = "NK_DuctComponent";

// Reads the row's formulas from column 0 through the reported column count inclusive. For example,
// a sheet with two spec columns yields three cells: the criteria or empty cell, then the two
// columns.
std::vector<TXString> Row(RVHandle sheet, int32_t row) {
    int32_t rows = 0, columns = 0;
    gSDK->GetWorksheetSize(sheet, rows, columns);
    std::vector<TXString> cells;
    for (int32_t c = 0; c <= columns; ++c) {
        TXString cell;
        gSDK->GetWorksheetCellFormula(sheet, row, c, cell);
        cells.push_back(cell);
    }
    return cells;
}

// Each field gets type 3 and an empty second argument; the display name is set only when one is
// given.
AOE_FieldInfo Field(const char* name, bool visible, const char* displayName = "") {
    AOE_FieldInfo field = MakeFieldInfo(name, "", 3, visible);
    if (*displayName) field.displayName = displayName;
    return field;
}

class ReportWorksheetsTest : public ModuleFixture {
protected:
    RVHandle PlaceDuct(double x) { return gSDK->CreateParametricAtPoint(kDuct, x, 0, 0, 0); }
    // Recalculates first so the subrows match the document, then counts the subrows of row 2, one
    // per listed object.
    int32_t Listed(RVHandle sheet) {
        EXPECT_TRUE(gSDK->RecalculateWorksheet(sheet));
        return gSDK->GetWorksheetSubrowCount(sheet, 2);
    }
    // Creates the worksheet inside one committed command undo step, so a single UndoLast takes it
    // away.
    RVHandle Make(const ReportWorksheetSpec& spec) {
        UndoScope step = UndoScope::Begin(RVUndoEvent::kCommand, "Report");
        step.SetCommit(true);
        return CreateReportWorksheet(spec);
    }
};

TEST(FormulaNamesTest, NamesAreQuotedWithTheirQuotesDoubled) {
    EXPECT_EQ(QuoteName("NK_Void"), "'NK_Void'");
    // Each quote inside a name is doubled, so the name stays within its single quotes.
    EXPECT_EQ(QuoteName("O'Brien"), "'O''Brien'");
    EXPECT_EQ(QuoteName(""), "''");
    EXPECT_EQ(MakeFieldFormula(kDuct, "Diameter"), "='NK_DuctComponent'.'Diameter'");
    EXPECT_EQ(MakeFieldFormula("It's", "A'B"), "='It''s'.'A''B'");
    EXPECT_EQ(MakeHeaderFormula("Internal Index"), "='Internal Index'");
}

TEST(AoeReportTest, TheReportHasTheObjectListsColumnsAndSelectsItsTypeOrSymbol) {
    const AOE_RecordList records{{kDuct, 3}, {"Maintenance", 1}};
    AOE_FieldLists fields{{Field("Width", false), Field("Diameter", true, "Ø"), Field("Flow", false)},
                          {Field("Pump", true)}};

    // With empty field lists and a count of 3, the spec holds only the three fixed columns; with
    // no symbol given, the criteria selects by type name.
    const ReportWorksheetSpec bare = MakeAoeReport("R", "", kDuct, records, {{}, {}}, 3);
    EXPECT_EQ(bare.criteria, "=DATABASE(INOBJECT & (R IN ['NK_DuctComponent']))");
    ASSERT_EQ(bare.columns.size(), 3u);
    const std::pair<const char*, const char*> fixed[] = {{"#", "=Count"}, {"Layer", "=Layer"}, {"Class", "=Class"}};
    for (size_t c = 0; c < 3; ++c) {
        EXPECT_EQ(bare.columns[c].title, fixed[c].first);
        EXPECT_EQ(bare.columns[c].formula, fixed[c].second);
    }
    EXPECT_EQ(bare.rows, 2);

    // Only visible fields become columns, in record order: Diameter from the duct's record at
    // index 3 and Pump from Maintenance at index 4, while Width and Flow are left out.
    const ReportWorksheetSpec shown = MakeAoeReport("R", "", kDuct, records, fields, 5);
    ASSERT_EQ(shown.columns.size(), 5u);
    EXPECT_EQ(shown.columns[3].title, "Diameter") << "titled by its name, not its display name";
    EXPECT_EQ(shown.columns[3].formula, "='NK_DuctComponent'.'Diameter'");
    EXPECT_EQ(shown.columns[4].formula, "='Maintenance'.'Pump'");

    // A symbol name in the second argument makes the criteria select by symbol (S =) instead of by
    // type.
    const ReportWorksheetSpec bySymbol = MakeAoeReport("R", "Valve", "", records, fields, 5);
    EXPECT_EQ(bySymbol.criteria, "=DATABASE(INOBJECT & (S = 'Valve'))");

    const ReportWorksheetSpec quoted =
        MakeAoeReport("R", "", "NK_O'Duct", {{"NK_O'Duct", 1}}, {{Field("A'B", true)}}, 4);
    EXPECT_EQ(quoted.criteria, "=DATABASE(INOBJECT & (R IN ['NK_O''Duct']))");
    EXPECT_EQ(quoted.columns[3].formula, "='NK_O''Duct'.'A''B'");
}

TEST(AoeReportTest, FieldsPastColumn256AreLeftOut) {
    AOE_FieldLists fields(1);
    for (int i = 0; i < 300; ++i) fields[0].push_back(Field(std::to_string(i).c_str(), true));
    // 300 visible fields plus three fixed columns make 303; the spec keeps that count, but only
    // the first 256 columns get content.
    const ReportWorksheetSpec spec = MakeAoeReport("R", "", kDuct, {{kDuct, 300}}, fields, 303);
    ASSERT_EQ(spec.columns.size(), 303u) << "the sheet keeps the object list's columns";
    // Index 255 holds field 252, because the three fixed columns come first: 255 - 3 = 252.
    EXPECT_EQ(spec.columns[255].title, "252") << "column 256 holds the 253rd field";
    EXPECT_EQ(spec.columns[256].title, "");
    EXPECT_EQ(spec.columns[302].formula, "");
}

TEST_F(ReportWorksheetsTest, AReportWorksheetIsWrittenAndRecordedInTheCurrentStep) {
    ReportWorksheetSpec spec{"Ducts",
                             "=DATABASE(R IN ['NK_DuctComponent'])",
                             {{"Internal Index", "=RUNSCRIPT(120; 'Norvaskel/NK_GetInternalIndex.vs')"},
                              {"Size", MakeFieldFormula(kDuct, "Diameter")}}};
    const RVHandle duct = PlaceDuct(0);
    const std::string before = DumpApartFromCounters(doc());
    // Made inside an undo step, so the undo below can remove it and the dumps can be compared.
    const RVHandle sheet = Make(spec);
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(Row(sheet, 1), (std::vector<TXString>{"", "Internal Index", "Size"}));
    EXPECT_EQ(Row(sheet, 2), (std::vector<TXString>{spec.criteria, spec.columns[0].formula, spec.columns[1].formula}));
    // The one duct placed is the one listed object.
    ASSERT_EQ(Listed(sheet), 1);
    double index = 0;
    // Subrow 1, column 1 is the Internal Index column's value for that duct.
    ASSERT_TRUE(gSDK->GetWorksheetSubrowCellValue(sheet, 2, 1, 1, index));
    EXPECT_EQ(index, gSDK->GetObjectInternalIndex(duct));
    ASSERT_TRUE(engine.Undo().UndoLast());
    EXPECT_EQ(DocumentDifference(before, DumpApartFromCounters(doc())), "");

    // No columns: only the criteria cell.
    const RVHandle bare = Make({"Bare", "=DATABASE(R IN ['NK_DuctComponent'])", {}});
    ASSERT_NE(bare, nullptr);
    EXPECT_EQ(Row(bare, 2), (std::vector<TXString>{"=DATABASE(R IN ['NK_DuctComponent'])"}));

    // A name the host refuses: reported, nothing made or written.
    EXPECT_EQ(Make({"bare", "=DATABASE(R IN ['X'])", {{"A", "=Count"}}}), nullptr);
    EXPECT_EQ(Make({"", "=DATABASE(R IN ['X'])", {}}), nullptr);
    EXPECT_EQ(Row(bare, 2), (std::vector<TXString>{"=DATABASE(R IN ['NK_DuctComponent'])"}));
    std::vector<TXString> names;
    // Only Bare is left, since the first sheet was undone.
    EXPECT_EQ(ListWorksheets(names).size(), 1u);
}

TEST_F(ReportWorksheetsTest, OnlyAWorksheetIsDeletedByName) {
    StandIn::CreateSymbolDefinition(doc(), "Symbol Report");
    StandIn::CreateLayer(doc(), "Layer Report", RVLayerType::kDesign);
    RVFC::RVObjects::RVRecordFormatObj::Create("Format Report");
    ASSERT_NE(Make({"Sheet Report", "", {}}), nullptr);
    const std::string before = DumpApartFromCounters(doc());
    // Names held by a symbol, a layer, a record format or nothing must not be deleted, and the
    // document must not change.
    for (const char* name : {"Symbol Report", "Layer Report", "Format Report", "Nothing"})
        EXPECT_FALSE(DeleteWorksheetByName(name)) << name;
    EXPECT_EQ(DocumentDifference(before, DumpApartFromCounters(doc())), "");
    {
        UndoScope step = UndoScope::Begin(RVUndoEvent::kCommand, "Delete");
        step.SetCommit(true);
        // The lower-case name still finds the worksheet.
        EXPECT_TRUE(DeleteWorksheetByName("sheet report"));
    }
    EXPECT_EQ(gSDK->FindObjectByName("Sheet Report"), nullptr);
    ASSERT_TRUE(engine.Undo().UndoLast());
    EXPECT_EQ(DocumentDifference(before, DumpApartFromCounters(doc())), "");
}

TEST_F(ReportWorksheetsTest, WorksheetsAreListedInDocumentOrder) {
    // ListWorksheets clears the list it is given before filling it.
    std::vector<TXString> names{"stale"};
    ListWorksheets(names);
    EXPECT_TRUE(names.empty());
    const RVHandle b = Make({"B", "", {}});
    StandIn::CreateSymbolDefinition(doc(), "Between");
    const RVHandle a = Make({"A", "", {}});
    // Returned in document order, B before A, leaving out the symbol made between them.
    EXPECT_EQ(ListWorksheets(names), (std::vector<RVHandle>{b, a}));
    EXPECT_EQ(names, (std::vector<TXString>{"B", "A"}));
}

// Adds a browser-driven report run on top of the worksheet fixture.
class BrowserReportTest : public ReportWorksheetsTest {
protected:
    // Runs the browser on the ducts, presses Report and closes with `close`;
    // the name prompt gets `prompt` (none: cancelled by the host).
    void RunReport(std::optional<DialogScript> prompt, bool ok = true, const char* field = nullptr) {
        // A given field is made visible for the duct record before the browser opens, so the
        // report gains that column.
        if (field) gSDK->WriteSavedSetting(ColumnVisibilityCategory(kDuct, field), "IsVisible", "TRUE");
        DialogScript browser = DialogScript().ChooseText(CAOE_Dialog::kTypeChoice, kDuct).Click(CAOE_Dialog::kReport);
        // The browser's script is queued first; the name prompt opened by its Report button takes
        // the next script, if there is one.
        engine.Dialogs().Script(ok ? browser.OK() : browser.Cancel());
        if (prompt) engine.Dialogs().Script(*prompt);
        ASSERT_TRUE(engine.Menus().Run("Organisation - Objects"));
    }
    // Answers the name prompt with name and OK.
    static DialogScript Named(const char* name) {
        return DialogScript().SetText(RVFC::RVUI::CStandardEditTextBoxDlg::kText, name).OK();
    }
};

TEST_F(BrowserReportTest, TheBrowsersReportListsItsObjectsWithTheObjectListsColumns) {
    PlaceDuct(0);
    PlaceDuct(500);
    RunReport(Named("Duct report"));
    const RVHandle sheet = gSDK->FindObjectByName("Duct report");
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(Row(sheet, 1), (std::vector<TXString>{"", "#", "Layer", "Class"}));
    EXPECT_EQ(Row(sheet, 2), (std::vector<TXString>{"=DATABASE(INOBJECT & (R IN ['NK_DuctComponent']))", "=Count",
                                                    "=Layer", "=Class"}));
    // The report is shown, so its subrows are worked out: one per placed duct.
    EXPECT_EQ(gSDK->GetWorksheetSubrowCount(sheet, 2), 2) << "shown, so worked out";
    EXPECT_TRUE(doc().Get(engine.Resolve(sheet))->As<StandIn::WorksheetData>()->shown);
    TXString layer;
    // Subrow 1, column 2 is the Layer column, which reads the active layer's name.
    ASSERT_TRUE(gSDK->GetWorksheetSubrowCellText(sheet, 2, 1, 2, layer));
    EXPECT_EQ(layer, gSDK->GetObjectName(gSDK->GetActiveLayer()));
}

TEST_F(BrowserReportTest, AVisibleParameterBecomesAColumnOfTheReport) {
    PlaceDuct(0);
    RunReport(Named("Sizes"), true, "numElbowSegments");
    const RVHandle sheet = gSDK->FindObjectByName("Sizes");
    ASSERT_NE(sheet, nullptr);
    const std::vector<TXString> titles = Row(sheet, 1);
    const std::vector<TXString> formulas = Row(sheet, 2);
    // Column 0 and the three fixed columns come first, then numElbowSegments at index 4.
    ASSERT_EQ(titles.size(), 5u);
    EXPECT_EQ(titles[4], "numElbowSegments");
    EXPECT_EQ(formulas[4], "='NK_DuctComponent'.'numElbowSegments'");
    double segments = 0;
    EXPECT_TRUE(gSDK->GetWorksheetSubrowCellValue(sheet, 2, 1, 4, segments));
    EXPECT_EQ(segments, 1);
}

TEST_F(BrowserReportTest, ACancelledPromptStillMakesTheReportUnderTheDefaultName) {
    PlaceDuct(0);
    // With no script queued, the host cancels the name prompt.
    RunReport(std::nullopt);
    EXPECT_NE(gSDK->FindObjectByName("MyNewReport"), nullptr);
}

TEST_F(BrowserReportTest, ATakenNameIsReportedAndNothingIsWrittenToAnotherObject) {
    PlaceDuct(0);
    const StandIn::ObjectId symbol = StandIn::CreateSymbolDefinition(doc(), "Taken");
    // A full copy of the symbol's data, to compare after the run.
    const StandIn::ObjectData before = *doc().Get(symbol);
    RunReport(Named("Taken"));
    ASSERT_FALSE(engine.Alerts().Entries().empty());
    EXPECT_EQ(engine.Alerts().Entries().back().message,
              TXString::LoadLocalized("OrganisationObjects", "Alert_ReportNotCreated") + TXString(" \"Taken\""));
    EXPECT_TRUE(*doc().Get(symbol) == before);
    std::vector<TXString> names;
    EXPECT_TRUE(ListWorksheets(names).empty());
}

TEST_F(BrowserReportTest, CancellingTheBrowserTakesItsReportAway) {
    PlaceDuct(0);
    const std::string before = DumpApartFromCounters(doc());
    // The browser is cancelled after Report, so the worksheet made during its run goes with it.
    RunReport(Named("Gone"), false);
    EXPECT_EQ(gSDK->FindObjectByName("Gone"), nullptr);
    EXPECT_EQ(DocumentDifference(before, DumpApartFromCounters(doc())), "");
}

TEST_F(BrowserReportTest, AnObjectTypeNameWithAQuoteSelectsOnlyThatType) {
    // A type whose name would end the quotes early and widen the criteria,
    // were it written as it stands.
    const char* tricky = "NK_X']) | (R IN ['NK_DuctComponent";
    StandIn::DefineParametricFormat(doc(), tricky, "Tricky");
    PlaceDuct(0);
    const RVHandle own = engine.Handle(StandIn::CreateParametricObject(doc(), tricky, doc().ActiveLayer()));
    ASSERT_NE(own, nullptr);
    AOE_RecordList records{{tricky, 0}};
    // With its quotes doubled, the criteria names only the tricky type, so the duct placed beside
    // it is not matched.
    const ReportWorksheetSpec spec = MakeAoeReport("Tricky", "", tricky, records, {{}}, 3);
    const RVHandle sheet = Make(spec);
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(Listed(sheet), 1) << "the duct is not listed";
    double count = 0;
    EXPECT_TRUE(gSDK->GetWorksheetSubrowCellValue(sheet, 2, 1, 1, count));
}

// A field's name went into its title cell as it stood, so "=1+2" ran as a
// formula and "+1" showed as a number; every title shows as text.
TEST_F(ReportWorksheetsTest, FieldNamesThatLookLikeFormulasAreTitledAsText) {
    const char* names[] = {"=1+2", "+1", "-2", "@SUM(1)", "=RUNSCRIPT('x.vs')", "Plain", "It's"};
    AOE_FieldLists fields(1);
    for (const char* name : names) fields[0].push_back(Field(name, true));
    // Seven names in one record with a count of 10 give three fixed columns and seven fields,
    // which land in sheet columns 4 to 10 after the criteria column.
    const ReportWorksheetSpec spec = MakeAoeReport("Titles", "", kDuct, {{kDuct, 7}}, fields, 10);
    // Spec index 8 is sheet column 9, which holds the sixth name, Plain.
    EXPECT_EQ(spec.columns[8].title, "Plain") << "a plain name stays as it is";
    const RVHandle sheet = Make(spec);
    ASSERT_NE(sheet, nullptr);
    ASSERT_TRUE(gSDK->RecalculateWorksheet(sheet));
    for (int32_t c = 4; c <= 10; ++c) {
        const char* name = names[c - 4];
        TXString shown;
        // Each title cell must hold text rather than a value worked out from a formula, and must
        // show the name exactly.
        EXPECT_TRUE(gSDK->IsWorksheetCellText(sheet, 1, c)) << name;
        EXPECT_TRUE(gSDK->GetWorksheetCellText(sheet, 1, c, shown)) << name;
        EXPECT_EQ(shown, TXString(name));
    }
}

}  // namespace report_worksheets_tests
