/*
 * Tests the worksheet "database row": the parsers for criteria and cell formulas, and how
 * recalculation lists the objects a row's criteria select, one sub-row each. It also covers
 * sorting and summarising those sub-rows, plain cells outside database rows, save/reopen and undo,
 * lookup and deletion by name, the text dump, and field units and pop-up choices. The fixture
 * builds a small drawing in the engine's document and mostly drives it through HostSDK handles. A
 * row lists nothing until RecalculateWorksheet, ShowWorksheet or a sort/summary change runs, so
 * each test triggers one of these before reading sub-rows. The two stand-alone tests feed the
 * parsers tables of formula texts and expected readings.
 */
#include <gtest/gtest.h>

#include <map>

#include "DocumentChecks.h"
#include "Engine.h"
#include "HostSDK.h"
#include "Layers.h"
#include "RecordFormats.h"
#include "Symbols.h"
#include "WorksheetFormulas.h"
#include "WorksheetRecalculation.h"
#include "WorksheetText.h"
#include "sdk/SDKLayers.h"
#include "sdk/SDKRecords.h"
#include "sdk/SDKUndo.h"

using namespace StandIn;

namespace worksheet_database_tests {

// The one RUNSCRIPT column that ParseCellFormula reads as Kind::InternalIndex; its cells show each
// listed object's internalIndex, which the tests compare through IndexOf.
constexpr const char* kIndexFormula = "=RUNSCRIPT(120; 'Norvaskel/NK_GetInternalIndex.vs')";

// A drawing to list: four ducts (one a segment group, one in a group, one on a
// second layer in a class), a tagged line and two valve symbols.
class WorksheetDatabaseTest : public ::testing::Test {
protected:
    // Members initialise in declaration order, and engine is declared before doc and sdk, so it
    // exists before they are bound to it.
    WorksheetDatabaseTest() : doc(engine.GetDocument()), sdk(engine.SDK()) {
        const ObjectId duct = DefineParametricFormat(doc, "NK_DuctComponent", "Duct");
        diameter = AddField(doc, duct, "Diameter", RVFieldType::kReal, Value(100.0));
        componentType = AddField(doc, duct, "ComponentType", RVFieldType::kInteger, Value(int32_t(0)));
        AddField(doc, duct, "Name", RVFieldType::kText, Value(TXString()));
        const ObjectId layer = doc.ActiveLayer();
        first = Duct(layer, 250, 0);
        // Its ComponentType is 2, so the criteria term "<>'2'" leaves out only this duct.
        groupOfThree = Duct(layer, 300, 2);
        const ObjectId group = doc.Create(RVObjectType::kGroup, layer);
        // This duct sits inside a group, so only criteria with INOBJECT list it: R IN ducts gives
        // 3 without INOBJECT and 4 with it.
        grouped = Duct(group, 125, 0);
        const ObjectId second = CreateLayer(doc, "Second", RVLayerType::kDesign);
        onSecond = Duct(second, 250, 0);
        // The only duct on the second layer and the only one in a class; the Class column shows
        // "Mech" for it and "None" for the others.
        doc.Edit(onSecond)->classId = doc.AddClass("Mech");

        const ObjectId tag = CreateRecordFormat(doc, "Tag");
        AddField(doc, tag, "Code", RVFieldType::kText, Value(TXString("T-1")));
        line = doc.Create(RVObjectType::kLine2D, layer);
        // Only the line carries a Tag record, and its Code keeps the default "T-1", so R IN
        // ['Tag'] lists exactly one object.
        CreateRecord(doc, tag, line);

        const ObjectId valve = CreateSymbolDefinition(doc, "Valve");
        // One valve instance on each layer, so S = 'Valve' lists 2.
        valves = {CreateSymbolInstance(doc, valve, layer, {0, 0, 0}, 0),
                  CreateSymbolInstance(doc, valve, second, {10, 0, 0}, 0)};
    }

    // Creates a parametric duct and writes the diameter and type into its parametric record, using
    // the field indexes the constructor kept.
    ObjectId Duct(ObjectId container, double size, int32_t type) {
        const ObjectId id = CreateParametricObject(doc, "NK_DuctComponent", container);
        SetFieldValue(doc, ParametricRecordOf(doc, id), diameter, Value(size));
        SetFieldValue(doc, ParametricRecordOf(doc, id), componentType, Value(type));
        return id;
    }

    // A two-row sheet: titles in row 1, the database row 2 with its criteria
    // and one column per formula.
    RVHandle Report(const TXString& name, const TXString& criteria, const std::vector<TXString>& formulas) {
        // The sheet has 2 rows and one column per formula. Column 0 holds row 2's criteria, and
        // formulas go in columns 1..n. Each range is {top row, left column, bottom row, right
        // column}.
        const RVHandle sheet = sdk.CreateWorksheet(name, 2, static_cast<int32_t>(formulas.size()));
        EXPECT_NE(sheet, nullptr);
        // Failures are reported through EXPECT rather than ASSERT, because an ASSERT cannot return
        // from a function that returns a value; the sheet is still returned.
        EXPECT_TRUE(sdk.SetWorksheetCellsFormula(sheet, {2, 0, 2, 0}, criteria));
        for (size_t c = 0; c < formulas.size(); ++c) {
            const auto column = static_cast<int32_t>(c + 1);
            EXPECT_TRUE(sdk.SetWorksheetCellsFormula(sheet, {1, column, 1, column}, "Title"));
            EXPECT_TRUE(sdk.SetWorksheetCellsFormula(sheet, {2, column, 2, column}, formulas[c]));
        }
        return sheet;
    }

    // Each call builds a new sheet whose name gets an incrementing number from m_sheets. It
    // returns how many sub-rows row 2 lists after a recalculation.
    int32_t Listed(const TXString& criteria) {
        const RVHandle sheet = Report(TXString("Count ") + TXString::FromInteger(++m_sheets), criteria, {"=Count"});
        EXPECT_TRUE(sdk.RecalculateWorksheet(sheet));
        return sdk.GetWorksheetSubrowCount(sheet, 2);
    }

    // Starts at -1, so a failed read also shows up as -1. The sub-row and column are appended to
    // the failure message.
    double Number(RVHandle sheet, int32_t subrow, int32_t column) {
        double value = -1;
        EXPECT_TRUE(sdk.GetWorksheetSubrowCellValue(sheet, 2, subrow, column, value)) << subrow << "," << column;
        return value;
    }
    // Checks the cell is text before reading it; "(none)" comes back if the read does not set the
    // text.
    TXString Text(RVHandle sheet, int32_t subrow, int32_t column) {
        TXString text("(none)");
        EXPECT_TRUE(sdk.IsWorksheetSubrowCellText(sheet, 2, subrow, column)) << subrow << "," << column;
        sdk.GetWorksheetSubrowCellText(sheet, 2, subrow, column, text);
        return text;
    }
    // The value the kIndexFormula column shows for an object.
    int32_t IndexOf(ObjectId id) const { return doc.Get(id)->internalIndex; }

    Engine engine;
    Document& doc;
    HostSDK& sdk;
    // Field indexes returned by AddField; -1 until the constructor sets them.
    int32_t diameter = -1;
    int32_t componentType = -1;
    ObjectId first = 0, groupOfThree = 0, grouped = 0, onSecond = 0, line = 0;
    std::vector<ObjectId> valves;

private:
    // Numbers the sheets that Listed creates.
    int m_sheets = 0;
};

// A criteria text parses only if it is entirely one DATABASE(...) in the known grammar.
// insideGroups is true just when INOBJECT is present.
TEST(WorksheetFormulasTest, CriteriaReadOnlyAsTheLanguageTheReportsWrite) {
    struct Case {
        const char* text;
        bool reads;
        bool insideGroups;
    };
    // Names double an embedded quote. A lone quote, text after the closing bracket, a RUNSCRIPT
    // call, unbalanced brackets, a missing operand, an empty body or a formula other than DATABASE
    // each parse to nothing.
    const Case cases[] = {
        {"=DATABASE(INOBJECT & (R IN ['NK_DuctComponent']))", true, true},
        {"=DATABASE(INOBJECT & (S = 'Valve'))", true, true},
        {"=DATABASE((INOBJECT & NOTINREFDLVP & (R IN['NK_PipeComponent']) & "
         "('NK_PipeComponent'.'ComponentType'<>'2')))",
         true, true},
        {"=DATABASE((NOTINREFDLVP & (R IN['NK_Void'])))", true, false},
        {"=database((r in ['A', 'B']) | NOT ('A'.'x' >= 3))", true, false},
        {"=DATABASE(R IN ['It''s'])", true, false},
        // Anything else selects nothing, so nothing it adds can be run.
        {"=DATABASE(R IN ['It's'])", false, false},
        {"=DATABASE(R IN ['A']) & RUNSCRIPT('x.vs')", false, false},
        {"=DATABASE(R IN ['A'] & RUNSCRIPT('x.vs'))", false, false},
        {"=DATABASE(R IN ['A')", false, false},
        {"=DATABASE(R IN ['A']", false, false},
        {"=DATABASE('A'.'x' <> )", false, false},
        {"=DATABASE()", false, false},
        {"=SUM(A1)", false, false},
    };
    for (const Case& c : cases) {
        const auto criteria = ParseDatabaseCriteria(c.text);
        EXPECT_EQ(criteria.has_value(), c.reads) << c.text;
        if (criteria) {
            EXPECT_EQ(criteria->insideGroups, c.insideGroups) << c.text;
        }
    }
    // 5000 nested brackets must produce an empty result instead of overflowing the stack through
    // recursion.
    std::string deep = "=DATABASE(";
    for (int i = 0; i < 5000; ++i) deep += "(";
    EXPECT_FALSE(ParseDatabaseCriteria(TXString(deep + "INOBJECT" + std::string(5000, ')') + ")")))
        << "deep nesting is refused, not recursed into";

    // Doubled quotes are decoded to one quote in the names the parsed criteria keep.
    const auto quoted = ParseDatabaseCriteria("=DATABASE(R IN ['It''s', 'B'])");
    ASSERT_TRUE(quoted);
    EXPECT_EQ(quoted->root.names, (std::vector<TXString>{"It's", "B"}));
    // IsDatabaseCriteria is looser than ParseDatabaseCriteria: it marks a DATABASE row even when
    // its criteria cannot be read. Without the leading '=' it is not one.
    EXPECT_TRUE(IsDatabaseCriteria("=DATABASE(R IN ['It's'])")) << "a database row, though it selects nothing";
    EXPECT_FALSE(IsDatabaseCriteria("DATABASE(INOBJECT)"));
}

// Each cell formula falls into one Kind, and Field and Text also keep their names.
TEST(WorksheetFormulasTest, CellFormulasNameWhatEachSubrowShows) {
    using Kind = CellFormula::Kind;
    struct Case {
        const char* text;
        Kind kind;
        const char* first;
        const char* second;
    };
    // Keywords ignore case, and Count may have empty brackets. 'format'.'field' is a Field with
    // doubled quotes decoded, while one quoted string or unquoted words are Text. Only the index
    // script matches InternalIndex, ignoring case and spaces. Three-part names, extra operators
    // and arithmetic are Unknown, and numbers read as Number with or without '='.
    const Case cases[] = {
        {"", Kind::Empty, "", ""},
        {"=Count", Kind::Count, "", ""},
        {"=count()", Kind::Count, "", ""},
        {"=Layer", Kind::Layer, "", ""},
        {"=CLASS", Kind::Class, "", ""},
        {"='NK_DuctComponent'.'Diameter'", Kind::Field, "NK_DuctComponent", "Diameter"},
        {"='It''s'.'A''B'", Kind::Field, "It's", "A'B"},
        {"='Internal Index'", Kind::Text, "Internal Index", ""},
        {kIndexFormula, Kind::InternalIndex, "", ""},
        {"=runscript( 120 ; 'norvaskel/nk_getinternalindex.vs' )", Kind::InternalIndex, "", ""},
        {"=RUNSCRIPT(120; 'Norvaskel/Other.vs')", Kind::Unknown, "", ""},
        {"='A'.'B'.'C'", Kind::Unknown, "", ""},
        {"='A'.'B' & 'C'", Kind::Unknown, "", ""},
        {"=1+1", Kind::Unknown, "", ""},
        {"plain words", Kind::Text, "plain words", ""},
        {"12.5", Kind::Number, "", ""},
        {"=-3", Kind::Number, "", ""},
    };
    for (const Case& c : cases) {
        const CellFormula formula = ParseCellFormula(c.text);
        EXPECT_EQ(formula.kind, c.kind) << c.text;
        // Only Field and Text cases carry names to check.
        if (c.kind == Kind::Field || c.kind == Kind::Text) {
            EXPECT_EQ(formula.text, c.first) << c.text;
            EXPECT_EQ(formula.field, c.second) << c.text;
        }
    }
    // "=-3" keeps its value as a number, not only its kind.
    EXPECT_EQ(ParseCellFormula("=-3").number, -3);
}

// Columns 1..7 are Count, Layer, Class, Diameter, index, Name and Tag Code. The sub-rows are
// first, groupOfThree and onSecond, in that order.
TEST_F(WorksheetDatabaseTest, ADatabaseRowListsTheObjectsItsCriteriaSelect) {
    const RVHandle sheet = Report("Ducts", "=DATABASE(R IN ['NK_DuctComponent'])",
                                  {"=Count", "=Layer", "=Class", "='NK_DuctComponent'.'Diameter'", kIndexFormula,
                                   "='NK_DuctComponent'.'Name'", "='Tag'.'Code'"});
    EXPECT_TRUE(sdk.IsWorksheetDatabaseRow(sheet, 2));
    EXPECT_FALSE(sdk.IsWorksheetDatabaseRow(sheet, 1));
    // Setting formulas alone lists nothing.
    EXPECT_EQ(sdk.GetWorksheetSubrowCount(sheet, 2), 0) << "nothing is listed before a recalculation";
    ASSERT_TRUE(sdk.RecalculateWorksheet(sheet));

    // Without INOBJECT the duct inside the group is left out; drawing order.
    ASSERT_EQ(sdk.GetWorksheetSubrowCount(sheet, 2), 3);
    // In a plain listing each object's Count cell is 1.
    EXPECT_EQ(Number(sheet, 1, 1), 1);
    EXPECT_EQ(Text(sheet, 1, 2), "Design Layer-1");
    EXPECT_EQ(Text(sheet, 3, 2), "Second");
    EXPECT_EQ(Text(sheet, 1, 3), "None");
    EXPECT_EQ(Text(sheet, 3, 3), "Mech");
    EXPECT_EQ(Number(sheet, 1, 4), 250);
    EXPECT_EQ(Number(sheet, 2, 4), 300);
    EXPECT_EQ(Number(sheet, 1, 5), IndexOf(first));
    EXPECT_EQ(Number(sheet, 3, 5), IndexOf(onSecond));
    // Column 6 holds an empty text, which still counts as text. Column 7 names a record the duct
    // lacks, so it is neither number nor text.
    EXPECT_TRUE(sdk.IsWorksheetSubrowCellText(sheet, 2, 1, 6)) << "an empty text field is an empty text";
    EXPECT_FALSE(sdk.IsWorksheetSubrowCellNumber(sheet, 2, 1, 7)) << "a duct carries no Tag record";
    EXPECT_FALSE(sdk.IsWorksheetSubrowCellText(sheet, 2, 1, 7));
    TXString text;
    EXPECT_TRUE(sdk.GetWorksheetSubrowCellText(sheet, 2, 1, 4, text));
    EXPECT_EQ(text, "250") << "a number's text is the number written out";
    double value = 0;
    // Sub-rows count from 1 and columns run 1..7; column 0 and anything past the ends fail.
    EXPECT_FALSE(sdk.GetWorksheetSubrowCellValue(sheet, 2, 1, 2, value)) << "a text is no number";
    EXPECT_FALSE(sdk.GetWorksheetSubrowCellValue(sheet, 2, 4, 1, value)) << "past the last sub-row";
    EXPECT_FALSE(sdk.GetWorksheetSubrowCellValue(sheet, 2, 0, 1, value));
    EXPECT_FALSE(sdk.GetWorksheetSubrowCellValue(sheet, 2, 1, 8, value)) << "past the last column";
    EXPECT_FALSE(sdk.GetWorksheetSubrowCellValue(sheet, 2, 1, 0, value)) << "the criteria cell";
    EXPECT_EQ(sdk.GetWorksheetSubrowCount(sheet, 1), 0);
    EXPECT_EQ(sdk.GetWorksheetSubrowCount(nullptr, 2), 0);
}

// Each case lists its own sheet over the same drawing.
TEST_F(WorksheetDatabaseTest, EachCriteriaTermNarrowsTheObjectsListed) {
    struct Case {
        const char* criteria;
        int32_t listed;
    };
    // Format names and text comparisons ignore case ('nk_ductcomponent', 't-1'). With INOBJECT
    // there are 4 ducts, and INOBJECT alone lists 8 objects. NOT on the ducts lists 4, which is 8
    // less the 4 ducts.
    const Case cases[] = {
        {"=DATABASE(INOBJECT & (R IN ['NK_DuctComponent']))", 4},
        {"=DATABASE((INOBJECT & NOTINREFDLVP & (R IN['NK_DuctComponent']) & "
         "('NK_DuctComponent'.'ComponentType'<>'2')))",
         3},
        {"=DATABASE((NOTINREFDLVP & (R IN['NK_DuctComponent'])))", 3},
        {"=DATABASE(INOBJECT & (R IN ['nk_ductcomponent', 'Tag']))", 5},
        {"=DATABASE(R IN ['Tag'])", 1},
        {"=DATABASE(INOBJECT & (S = 'Valve'))", 2},
        {"=DATABASE(S = 'Missing')", 0},
        {"=DATABASE(R IN ['Missing'])", 0},
        {"=DATABASE(INOBJECT & ('NK_DuctComponent'.'Diameter' >= 250))", 3},
        {"=DATABASE(INOBJECT & ('NK_DuctComponent'.'Diameter' < 250))", 1},
        {"=DATABASE(INOBJECT & ('Tag'.'Code' = 't-1'))", 1},
        {"=DATABASE(INOBJECT & ((S = 'Valve') | ('NK_DuctComponent'.'Diameter' = 125)))", 3},
        {"=DATABASE(INOBJECT & NOT (R IN ['NK_DuctComponent']))", 4},
        {"=DATABASE(INOBJECT)", 8},
        {"=DATABASE(R IN ['It's'])", 0},
    };
    // Listed uses a fresh sheet each time, so one case's listing cannot carry into the next.
    for (const Case& c : cases) EXPECT_EQ(Listed(c.criteria), c.listed) << c.criteria;
}

// A record format whose name and field name contain quotes, attached to the line.
TEST_F(WorksheetDatabaseTest, AQuoteInANameIsPartOfTheNameNeverOfTheCriteria) {
    const ObjectId format = CreateRecordFormat(doc, "O'Brien");
    AddField(doc, format, "Owner's name", RVFieldType::kText, Value(TXString("Pat")));
    // With this record, the line is the only object carrying O'Brien.
    CreateRecord(doc, format, line);
    EXPECT_EQ(Listed("=DATABASE(R IN ['O''Brien'])"), 1);
    const RVHandle sheet = Report("Quoted", "=DATABASE(R IN ['O''Brien'])", {"='O''Brien'.'Owner''s name'"});
    ASSERT_TRUE(sdk.RecalculateWorksheet(sheet));
    EXPECT_EQ(Text(sheet, 1, 1), "Pat");
    // The name written without doubling its quote would close the quotes
    // early: the criteria then read as nothing and list nothing.
    EXPECT_EQ(Listed("=DATABASE(R IN ['O'Brien'])"), 0);
    // A name that closes the brackets early and adds a term of its own leaves text after
    // DATABASE's closing bracket. That makes the whole criteria unreadable, so it lists 0 instead
    // of the 3 ducts.
    EXPECT_EQ(Listed("=DATABASE(R IN ['O']) | (R IN ['NK_DuctComponent'])"), 0);
}

// Cells in ordinary rows read without any recalculation.
TEST_F(WorksheetDatabaseTest, CellsOutsideDatabaseRowsShowTheirNumberOrText) {
    const RVHandle sheet = sdk.CreateWorksheet("Static", 2, 3);
    ASSERT_TRUE(sdk.SetWorksheetCellsFormula(sheet, {1, 1, 1, 1}, "12.5"));
    ASSERT_TRUE(sdk.SetWorksheetCellsFormula(sheet, {1, 2, 1, 2}, "='Internal Index'"));
    ASSERT_TRUE(sdk.SetWorksheetCellsFormula(sheet, {1, 3, 1, 3}, "=Count"));
    ASSERT_TRUE(sdk.SetWorksheetCellsFormula(sheet, {2, 0, 2, 0}, "=DATABASE(R IN ['Tag'])"));
    ASSERT_TRUE(sdk.SetWorksheetCellsFormula(sheet, {2, 1, 2, 1}, "7"));
    double value = 0;
    TXString text;
    EXPECT_TRUE(sdk.IsWorksheetCellNumber(sheet, 1, 1));
    EXPECT_TRUE(sdk.GetWorksheetCellValue(sheet, 1, 1, value));
    EXPECT_EQ(value, 12.5);
    EXPECT_TRUE(sdk.IsWorksheetCellText(sheet, 1, 2));
    EXPECT_TRUE(sdk.GetWorksheetCellText(sheet, 1, 2, text));
    EXPECT_EQ(text, "Internal Index");
    EXPECT_FALSE(sdk.IsWorksheetCellNumber(sheet, 1, 3)) << "a formula that needs an object shows nothing";
    EXPECT_FALSE(sdk.IsWorksheetCellText(sheet, 1, 3));
    // Row 2 is a database row because of its criteria cell, so "7" is a column formula and no
    // number.
    EXPECT_FALSE(sdk.IsWorksheetCellNumber(sheet, 2, 1)) << "a database row's cells are its column formulas";
    // Row 3 is past the sheet's 2 rows.
    EXPECT_FALSE(sdk.GetWorksheetCellText(sheet, 3, 1, text));
    int32_t rows = 0, columns = 0;
    ASSERT_TRUE(sdk.GetWorksheetSize(sheet, rows, columns));
    EXPECT_EQ(rows, 2);
    EXPECT_EQ(columns, 3);
    EXPECT_FALSE(sdk.GetWorksheetSize(nullptr, rows, columns));
}

// Sorting by Diameter gives 125, 250, 250, 300. Summarising on it merges the two 250 ducts into
// one sub-row.
TEST_F(WorksheetDatabaseTest, SortAndSummaryOrderAndGroupTheSubrowsAtOnce) {
    const RVHandle sheet = Report("Sizes", "=DATABASE(INOBJECT & (R IN ['NK_DuctComponent']))",
                                  {"=Count", "='NK_DuctComponent'.'Diameter'", "=Layer", kIndexFormula});
    ASSERT_TRUE(sdk.RecalculateWorksheet(sheet));
    RVSortAndSummary how;
    ASSERT_TRUE(sdk.GetWorksheetRowSortAndSummary(sheet, 2, how));
    // A default RVSortAndSummary means no sort and no summary.
    EXPECT_EQ(how, RVSortAndSummary{});
    EXPECT_FALSE(sdk.GetWorksheetRowSortAndSummary(sheet, 1, how)) << "only a database row sorts";

    // Up to three key columns, with -1 as an unused key. Setting them re-lists the row at once,
    // with no recalculation.
    how.sort = {2, -1, -1};
    ASSERT_TRUE(sdk.SetWorksheetRowSortAndSummary(sheet, 2, how));
    ASSERT_EQ(sdk.GetWorksheetSubrowCount(sheet, 2), 4);
    EXPECT_EQ(Number(sheet, 1, 2), 125);
    // The sort is stable, so of the two 250s, first keeps its place before onSecond.
    EXPECT_EQ(Number(sheet, 2, 4), IndexOf(first)) << "equal sizes keep their drawing order";
    EXPECT_EQ(Number(sheet, 3, 4), IndexOf(onSecond));
    EXPECT_EQ(Number(sheet, 4, 2), 300);

    // Summary sub-rows are 125, 250 and 300. Count adds up to 2 in the merged sub-row.
    how.summary = {2, -1, -1};
    ASSERT_TRUE(sdk.SetWorksheetRowSortAndSummary(sheet, 2, how));
    ASSERT_EQ(sdk.GetWorksheetSubrowCount(sheet, 2), 3);
    EXPECT_EQ(Number(sheet, 2, 1), 2) << "the two 250 ducts share one sub-row";
    EXPECT_EQ(Number(sheet, 2, 2), 250);
    // Columns whose values differ inside a summary sub-row show nothing.
    EXPECT_FALSE(sdk.IsWorksheetSubrowCellText(sheet, 2, 2, 3)) << "their layers differ: no value";
    EXPECT_FALSE(sdk.IsWorksheetSubrowCellNumber(sheet, 2, 2, 4));
    EXPECT_EQ(Text(sheet, 1, 3), "Design Layer-1");

    // Rejected settings must leave the stored ones as they were.
    RVSortAndSummary wrong = how;
    wrong.summary = {5, -1, -1};
    EXPECT_FALSE(sdk.SetWorksheetRowSortAndSummary(sheet, 2, wrong)) << "no column 5";
    wrong.summary = {0, -1, -1};
    EXPECT_FALSE(sdk.SetWorksheetRowSortAndSummary(sheet, 2, wrong)) << "the criteria cell is no column";
    ASSERT_TRUE(sdk.GetWorksheetRowSortAndSummary(sheet, 2, wrong));
    EXPECT_EQ(wrong, how);

    // Clearing the summary keeps the sort and returns to one sub-row per object.
    how.summary = {-1, -1, -1};
    ASSERT_TRUE(sdk.SetWorksheetRowSortAndSummary(sheet, 2, how));
    EXPECT_EQ(sdk.GetWorksheetSubrowCount(sheet, 2), 4) << "cleared, every object has its own sub-row";
}

// Deleting a listed object does not change the listing; only the next recalculation drops it.
TEST_F(WorksheetDatabaseTest, WhatARowListedStaysUntilTheNextRecalculation) {
    const RVHandle sheet = Report("Stale", "=DATABASE(R IN ['NK_DuctComponent'])", {"=Count"});
    ASSERT_TRUE(sdk.RecalculateWorksheet(sheet));
    ASSERT_EQ(sdk.GetWorksheetSubrowCount(sheet, 2), 3);
    ASSERT_TRUE(sdk.DeleteObject(engine.Handle(first), 1));
    EXPECT_EQ(sdk.GetWorksheetSubrowCount(sheet, 2), 3);
    ASSERT_TRUE(sdk.RecalculateWorksheet(sheet));
    EXPECT_EQ(sdk.GetWorksheetSubrowCount(sheet, 2), 2);
    // A row that no longer has criteria lists nothing.
    ASSERT_TRUE(sdk.SetWorksheetCellsFormula(sheet, {2, 0, 2, 0}, "Notes"));
    // Replacing the criteria with plain text empties the row at once.
    EXPECT_EQ(sdk.GetWorksheetSubrowCount(sheet, 2), 0);
    EXPECT_FALSE(sdk.RecalculateWorksheet(nullptr));
}

TEST_F(WorksheetDatabaseTest, ShowingAWorksheetBringsItUpToDate) {
    const RVHandle sheet = Report("Shown", "=DATABASE(R IN ['NK_DuctComponent'])", {"=Count"});
    // Showing the sheet also recalculates it, which is why 3 sub-rows appear with no explicit
    // recalculation.
    ASSERT_TRUE(sdk.ShowWorksheet(sheet, true));
    EXPECT_TRUE(doc.Get(engine.Resolve(sheet))->As<WorksheetData>()->shown);
    EXPECT_EQ(sdk.GetWorksheetSubrowCount(sheet, 2), 3);
    ASSERT_TRUE(sdk.ShowWorksheet(sheet, false));
    EXPECT_FALSE(doc.Get(engine.Resolve(sheet))->As<WorksheetData>()->shown);
    EXPECT_FALSE(sdk.ShowWorksheet(nullptr, true));
}

// The settings are stored before anything is listed, and showing the sheet lists it with them.
TEST_F(WorksheetDatabaseTest, ListedRowsSortAndSummaryAreSavedAndUndone) {
    const RVHandle sheet = Report("Kept", "=DATABASE(INOBJECT & (R IN ['NK_DuctComponent']))",
                                  {"=Count", "='NK_DuctComponent'.'Diameter'", "=Layer"});
    RVSortAndSummary how;
    // Sort by diameter, then layer; summarise by layer. The 4 ducts lie on two layers, which gives
    // 2 sub-rows.
    how.sort = {2, 3, -1};
    how.summary = {3, -1, -1};
    ASSERT_TRUE(sdk.SetWorksheetRowSortAndSummary(sheet, 2, how));
    // Showing lists the sheet, so the dump taken next already contains its sub-rows.
    ASSERT_TRUE(sdk.ShowWorksheet(sheet, true));
    const std::string listed = doc.Dump();
    // Equal dumps before and after the reopen mean the sub-rows and settings are saved with the
    // document.
    ASSERT_TRUE(SaveAndReopen(engine));
    EXPECT_EQ(engine.GetDocument().Dump(), listed);
    const RVHandle reopened = engine.SDK().FindObjectByName("Kept");
    EXPECT_EQ(engine.SDK().GetWorksheetSubrowCount(reopened, 2), 2);

    // A recalculation recorded in a step is undone with it.
    Document& now = engine.GetDocument();
    // The document and SDK are fetched from the engine after the reopen, not through the fixture's
    // doc and sdk, which were bound before it.
    HostSDK& host = engine.SDK();
    ObjectId sibling = 0;
    // Keeps the last parametric object placed directly on the first layer. The grouped duct sits
    // in the group, not among the layer's members.
    for (const ObjectId id : now.Get(now.FindByName("Design Layer-1"))->members)
        if (now.Get(id)->type == RVObjectType::kParametric) sibling = id;
    const std::string before = now.Dump();
    host.BeginUndoEvent(RVUndoEvent::kCommand);
    // Recording the sheet before the recalculation inside the same event is what lets undo restore
    // its earlier listing.
    host.UndoRecordBeforeModify(reopened);
    host.UndoRecordBeforeDelete(engine.Handle(sibling));
    host.DeleteObject(engine.Handle(sibling), 1);
    host.RecalculateWorksheet(reopened);
    host.EndUndoEvent();
    double count = 0;
    EXPECT_TRUE(host.GetWorksheetSubrowCellValue(reopened, 2, 1, 1, count));
    // Design Layer-1 had three ducts; after the deletion its summary sub-row counts 2.
    EXPECT_EQ(count, 2) << "the first layer's ducts are one fewer";
    // Undo must restore the whole dump, listing included, so the difference is empty and 2
    // sub-rows remain.
    ASSERT_TRUE(engine.Undo().UndoLast());
    EXPECT_EQ(DocumentDifference(before, engine.GetDocument().Dump()), "");
    EXPECT_EQ(engine.SDK().GetWorksheetSubrowCount(reopened, 2), 2);
}

// Worksheets live in the resources list and are looked up by name.
TEST_F(WorksheetDatabaseTest, WorksheetsAreFoundListedAndDeletedByName) {
    const RVHandle a = sdk.CreateWorksheet("Alpha", 1, 0);
    // With 0 columns only column 0 exists: it takes a criteria, and column 1 is refused.
    ASSERT_NE(a, nullptr) << "a sheet without columns keeps its rows' header cells";
    EXPECT_TRUE(sdk.SetWorksheetCellsFormula(a, {1, 0, 1, 0}, "=DATABASE(R IN ['Tag'])"));
    EXPECT_FALSE(sdk.SetWorksheetCellsFormula(a, {1, 1, 1, 1}, "x"));
    const RVHandle b = sdk.CreateWorksheet("Beta", 2, 2);
    // A negative column count is refused.
    EXPECT_EQ(sdk.CreateWorksheet("Gamma", 2, -1), nullptr);
    std::vector<TXString> names;
    // Walks the resources list and keeps only worksheets; Alpha and Beta come back in the order
    // they were made.
    const RVHandle resources = sdk.GetDocumentList(sdk.GetDocumentRoot(), RVDocumentList::kResources);
    for (RVHandle at = sdk.GetFirstMemberObject(resources); at; at = sdk.GetNextObject(at))
        if (sdk.GetObjectTypeCode(at) == RVObjectType::kWorksheet) names.push_back(sdk.GetObjectName(at));
    EXPECT_EQ(names, (std::vector<TXString>{"Alpha", "Beta"}));
    // Lookup by name ignores case.
    EXPECT_EQ(sdk.FindObjectByName("beta"), b);
    ASSERT_TRUE(sdk.DeleteObject(b, 1));
    EXPECT_EQ(sdk.FindObjectByName("Beta"), nullptr);
    int32_t rows = 0, columns = 0;
    // After deletion, calls on the old handle fail instead of reaching another object.
    EXPECT_FALSE(sdk.GetWorksheetSize(b, rows, columns)) << "a deleted worksheet's handle names nothing";
}

// Each row is written as "number: cells | ..." and each sub-row as "row.sub-row: values" indented
// beneath it.
TEST_F(WorksheetDatabaseTest, AWorksheetReadsAsTextWithEachSubrowUnderItsRow) {
    const RVHandle sheet = Report("Text", "=DATABASE(R IN ['Tag'])", {"=Layer", "='Tag'.'Code'"});
    // A single quoted string is Text, so the header cell shows "Layer" instead of a layer name.
    ASSERT_TRUE(sdk.SetWorksheetCellsFormula(sheet, {1, 1, 1, 1}, "='Layer'"));
    ASSERT_TRUE(sdk.RecalculateWorksheet(sheet));
    // Row 1's empty criteria cell does not appear. The database row shows its formulas and the
    // sub-row shows its values.
    EXPECT_EQ(WorksheetText(*doc.Get(engine.Resolve(sheet))->As<WorksheetData>()),
              "1: Layer | Title\n"
              "2: =DATABASE(R IN ['Tag']) | =Layer | ='Tag'.'Code'\n"
              "   2.1: Design Layer-1 | T-1\n");
}

// Units as the module's update supports would give them: diameters shown in
// centimetres with a moved zero, so that a plain factor would not do.
TEST_F(WorksheetDatabaseTest, NumericFieldsShowAndCompareInTheirUnitsAskedOncePerField) {
    // Adds a boolean field so the test can show that booleans are never asked for units.
    const ObjectId ducts = doc.FindByName("NK_DuctComponent");
    AddField(doc, ducts, "Insulated", RVFieldType::kBoolean, Value(true));
    std::map<std::string, int> asked;
    // Counts the unit requests per field name. Diameter gets scale 0.1 and offset 1.0; other
    // fields get default units.
    const FieldUnitsOf unitsOf = [&](ObjectId format, const TXString& field) {
        EXPECT_EQ(format, ducts);
        ++asked[field.str()];
        // 125 shows as 125·0.1+1 = 13.5, 250 as 26 and 300 as 31. With ">= 26" on shown values, 3
        // ducts are listed.
        return field == "Diameter" ? FieldUnits{0.1, 1.0} : FieldUnits{};
    };
    // Stored, the criteria would list all four ducts; shown, 125 is 13.5.
    const RVHandle sheet = Report(
        "Units", "=DATABASE(INOBJECT & ('NK_DuctComponent'.'Diameter' >= 26))",
        {"='NK_DuctComponent'.'Diameter'", "='NK_DuctComponent'.'diameter'", "='NK_DuctComponent'.'ComponentType'",
         "='NK_DuctComponent'.'Insulated'", "='NK_DuctComponent'.'Name'"});
    // Edits the sheet data directly so RecalculateSheet can be called with a units callback.
    WorksheetData& data = *doc.Edit(engine.Resolve(sheet))->As<WorksheetData>();
    // sortAndSummary is keyed by row. Sorting row 2 on column 1 orders the sub-rows 26, 26, 31.
    data.sortAndSummary[2].sort = {1, -1, -1};
    RecalculateSheet(doc, data, unitsOf);

    ASSERT_EQ(sdk.GetWorksheetSubrowCount(sheet, 2), 3);
    EXPECT_DOUBLE_EQ(Number(sheet, 1, 1), 26.0);
    EXPECT_DOUBLE_EQ(Number(sheet, 3, 1), 31.0);
    // The lowercase 'diameter' column names the same field and shows the same converted value.
    EXPECT_DOUBLE_EQ(Number(sheet, 3, 2), 31.0) << "the field however its name is written";
    EXPECT_EQ(Number(sheet, 3, 3), 2);
    EXPECT_EQ(Number(sheet, 3, 4), 1) << "a boolean has no unit";
    // Once per field for the criteria and every column and cell; the field
    // by its own name; never for a boolean or a text.
    EXPECT_EQ(asked, (std::map<std::string, int>{{"ComponentType", 1}, {"Diameter", 1}}));

    // Recalculating only row 2 still asks for each numeric field once: Diameter and ComponentType,
    // so 2 entries.
    asked.clear();
    RecalculateSheetRow(doc, data, 2, unitsOf);
    EXPECT_EQ(asked.size(), 2u) << "each recalculation asks afresh: the settings may have changed";
    // With an empty callback, the criteria compare stored values and list all four ducts. Sorted,
    // 125 comes first.
    RecalculateSheet(doc, data, {});
    EXPECT_EQ(Number(sheet, 1, 1), 125) << "without units the stored value shows";
}

// A pop-up shows its choice's display text (a value no choice has shows as
// stored); criteria compare the stored value. The choices are asked once per
// field and recalculation, never per cell.
TEST_F(WorksheetDatabaseTest, PopupFieldsShowTheirChoicesAskedOncePerField) {
    // Shape stored values: first "0", groupOfThree "1", grouped keeps the default "0", onSecond
    // "7".
    const ObjectId ducts = doc.FindByName("NK_DuctComponent");
    const int32_t shape = AddField(doc, ducts, "Shape", RVFieldType::kPopup, Value(TXString("0")));
    SetFieldValue(doc, ParametricRecordOf(doc, groupOfThree), shape, Value(TXString("1")));
    SetFieldValue(doc, ParametricRecordOf(doc, onSecond), shape, Value(TXString("7")));
    const std::vector<RVParameterChoice> choices{{"0", "Round"}, {"1", "Rectangular"}};
    int asked = 0;
    // The callback returns a pointer to choices, which lives until the end of the test.
    const FieldChoicesOf choicesOf = [&](ObjectId format, const TXString& field) {
        EXPECT_EQ(format, ducts);
        EXPECT_EQ(field, TXString("Shape")) << "the field by its own name";
        ++asked;
        return &choices;
    };
    const RVHandle sheet =
        Report("Shapes", "=DATABASE(INOBJECT & ('NK_DuctComponent'.'Shape' <> '1'))",
               {"='NK_DuctComponent'.'Shape'", "='NK_DuctComponent'.'shape'", "='NK_DuctComponent'.'Name'"});
    WorksheetData& data = *doc.Edit(engine.Resolve(sheet))->As<WorksheetData>();
    // The criteria compare stored values: "<> '1'" keeps first, grouped and onSecond.
    RecalculateSheet(doc, data, {}, choicesOf);

    ASSERT_EQ(sdk.GetWorksheetSubrowCount(sheet, 2), 3);
    EXPECT_EQ(Text(sheet, 1, 1), TXString("Round"));
    EXPECT_EQ(Text(sheet, 2, 2), TXString("Round"));
    // "7" matches no choice, so the stored value shows.
    EXPECT_EQ(Text(sheet, 3, 1), TXString("7"));
    EXPECT_EQ(asked, 1) << "once for both columns of the field, never for the criteria or the cells";

    // With an empty callback, no display text is looked up.
    RecalculateSheet(doc, data, {});
    EXPECT_EQ(Text(sheet, 1, 1), TXString("0")) << "without choices the stored value shows";
}

}  // namespace worksheet_database_tests
