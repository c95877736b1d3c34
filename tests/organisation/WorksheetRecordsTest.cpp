/*
 * Exercises the worksheet record helpers against one shared setup: field-type codes and names, the
 * value class each code maps to, column formula parsing, block index checks and resets, and import
 * cell ordering. The test fixture builds the record formats before any formula is parsed, because
 * ParseColumnFormula only fills a column when the named format and field exist. The field-type and
 * ImportCells tests need no document and run without the fixture.
 */
#include <optional>
#include <stdexcept>
#include <vector>

#include "ModuleFixture.h"
#include "organisation/worksheets/WorksheetRecords.h"
#include "rvfc/SDKLayer.h"

using namespace Norvaskel;

namespace worksheet_records_tests {

// Name lookup ignores letter case, so "KFIELDREAL" finds code 3, while names are returned in their
// own case, such as "kFieldReal". Codes 5, 6, 12 and 13 have no name, nor do -1, 0 and 31, which
// lie outside the table; 30 is named.
TEST(WorksheetFieldTypes, NamesAndValueClassesFollowTheTypeTable) {
    int32_t code = 0;
    EXPECT_TRUE(GetFieldTypeCode("KFIELDREAL", code));
    EXPECT_EQ(code, 3);
    EXPECT_FALSE(GetFieldTypeCode("kFunction", code)) << "a function is no field type";
    EXPECT_FALSE(GetFieldTypeCode("kFieldNothing", code));
    TXString name;
    for (const int32_t none : {5, 6, 12, 13, -1, 0, 31}) EXPECT_FALSE(GetFieldTypeName(none, name)) << none;
    EXPECT_TRUE(GetFieldTypeName(30, name));
    EXPECT_EQ(name, "kFieldSymDef");

    // A function column reports kFunctionTypeName whatever its fieldType holds. A default column
    // has neither a type nor the function flag, so it has no name until fieldType is set.
    WorksheetColumn function;
    function.isFunction = true;
    EXPECT_TRUE(GetColumnTypeName(function, name));
    EXPECT_EQ(name, kFunctionTypeName);
    WorksheetColumn unread;
    EXPECT_FALSE(GetColumnTypeName(unread, name));
    unread.fieldType = 3;
    EXPECT_TRUE(GetColumnTypeName(unread, name));
    EXPECT_EQ(name, "kFieldReal");

    struct Case {
        // nullopt stands for a column whose field type was never read.
        std::optional<int32_t> code;
        WorksheetValueClass expected;
    };
    // Code 1 is integer, 2 is boolean, and 3, 7, 10, 11, 20 and 22 are real. Every other code
    // falls to text, including 5, which has no name, and a missing code.
    for (const Case& c :
         {Case{1, WorksheetValueClass::kInteger}, Case{2, WorksheetValueClass::kBoolean},
          Case{3, WorksheetValueClass::kReal}, Case{7, WorksheetValueClass::kReal},
          Case{10, WorksheetValueClass::kReal}, Case{11, WorksheetValueClass::kReal},
          Case{20, WorksheetValueClass::kReal}, Case{22, WorksheetValueClass::kReal},
          Case{4, WorksheetValueClass::kText}, Case{8, WorksheetValueClass::kText}, Case{9, WorksheetValueClass::kText},
          Case{5, WorksheetValueClass::kText}, Case{std::nullopt, WorksheetValueClass::kText}})
        EXPECT_EQ(ValueClassOf(c.code), c.expected) << c.code.value_or(-1);
}

// Creating one duct registers the NK_DuctComponent format. Each of "Tag", "A.B" and "O'Brien" gets
// a text field "Code", and "Tag" also gets a boolean "Done", so formulas have a dot and a quote in
// format names to resolve.
class WorksheetRecordsTest : public ModuleFixture {
protected:
    WorksheetRecordsTest() {
        gSDK->CreateParametricAtPoint("NK_DuctComponent", 0, 0, 0, 0);  // defines the type's format
        for (const char* name : {"Tag", "A.B", "O'Brien"}) {
            const RVHandle format = gSDK->CreateRecordFormat(name);
            gSDK->AddFieldText(format, "Code", RVFieldType::kText, "");
        }
        // "Tag" is found again by name, because the loop's format handle does not outlive the
        // loop.
        const RVHandle format = gSDK->FindObjectByName("Tag");
        gSDK->AddFieldBool(format, "Done", RVFieldType::kBoolean, false);
    }
};

TEST_F(WorksheetRecordsTest, AColumnFormulaTellsItsFieldTypeAndWhetherItMayBeWrittenBack) {
    struct Case {
        const char* formula;
        bool parsed;
        std::optional<int32_t> type;
        bool readOnly;
        const char* format;
        const char* field;
    };
    const Case cases[] = {
        {kIndexFormula, false, 1, true, "", ""},
        {"=RUNSCRIPT(1; 'other.vs')", false, 1, true, "", ""},
        {"=Count", false, std::nullopt, true, "", ""},
        {"=Layer", false, std::nullopt, true, "", ""},
        {"plain text", false, std::nullopt, false, "", ""},
        {"", false, std::nullopt, false, "", ""},
        {"='Tag'.'Code'", true, RVFieldType::kText, false, "Tag", "Code"},
        {"='Tag'.'Done'", true, RVFieldType::kBoolean, false, "Tag", "Done"},
        // The duct works out its flow itself: a worksheet may not write it.
        {"='NK_DuctComponent'.'Flow'", true, RVFieldType::kReal, true, "NK_DuctComponent", "Flow"},
        {"='NK_DuctComponent'.'Shape'", true, RVFieldType::kPopup, false, "NK_DuctComponent", "Shape"},
        // Names written as the worksheets write them: quoted, quotes doubled.
        {"='A.B'.'Code'", true, RVFieldType::kText, false, "A.B", "Code"},
        {"='O''Brien'.'Code'", true, RVFieldType::kText, false, "O'Brien", "Code"},
        // Nothing of that name: the column stays unparsed and editable.
        {"='Missing'.'Code'", false, std::nullopt, false, "", ""},
        {"='Tag'.'Missing'", false, std::nullopt, false, "", ""},
        {"='Tag'.'Code'.'More'", false, std::nullopt, false, "", ""},
        {"='Tag'", false, std::nullopt, false, "", ""},
    };
    for (const Case& c : cases) {
        // A fresh column for each case, so no parsed state leaks from one formula to the next.
        WorksheetColumn column;
        column.formula = c.formula;
        EXPECT_EQ(ParseColumnFormula(column), c.parsed) << c.formula;
        EXPECT_EQ(column.fieldType, c.type) << c.formula;
        // Read-only without a field: a function the worksheet works out.
        EXPECT_EQ(column.isFunction, c.readOnly && !c.type) << c.formula;
        // Only the index formula, the RUNSCRIPT, Count and Layer functions, and the duct's Flow
        // are read-only. Plain text, empty formulas and names that fail to resolve stay editable.
        EXPECT_EQ(column.readOnly, c.readOnly) << c.formula;
        EXPECT_EQ(column.recordFormatName, c.format) << c.formula;
        EXPECT_EQ(column.fieldName, c.field) << c.formula;
    }
    // Parsing a pop-up field also fills its choices and its localized display name.
    WorksheetColumn shape;
    shape.formula = "='NK_DuctComponent'.'Shape'";
    ParseColumnFormula(shape);
    EXPECT_FALSE(shape.popupChoices.empty());
    EXPECT_EQ(shape.fieldDisplayName, TXString::LoadLocalized("Global", "param_Shape"));
}

// With no index column set, the check fails and raises exactly one alert naming the RUNSCRIPT
// formula needed. Once indexColumn is 0 the check passes and adds no alert.
TEST_F(WorksheetRecordsTest, ABlockWithoutIndexColumnSaysWhichFormulaItNeeds) {
    WorksheetBlock block;
    EXPECT_FALSE(block.CheckIndexColumn());
    ASSERT_EQ(engine.Alerts().Entries().size(), 1u);
    EXPECT_EQ(engine.Alerts().Entries()[0].message, "Missing Reference Index");
    EXPECT_EQ(engine.Alerts().Entries()[0].advice,
              "The following formula is required for export in a database column:\n"
              "=RUNSCRIPT(120; 'Norvaskel/NK_GetInternalIndex.vs')");
    block.indexColumn = 0;
    EXPECT_TRUE(block.CheckIndexColumn());
    EXPECT_EQ(engine.Alerts().Entries().size(), 1u);

    // HasSummary is true here with the entry 2 among the -1 entries. Reset clears the header row,
    // summaries, index and columns, but keeps worksheetName and booleansAsInteger.
    block.headerRow = 3;
    block.summaryColumns = {-1, 2, -1};
    block.worksheetName = "Kept";
    block.booleansAsInteger = false;
    block.columns[0] = WorksheetColumn{};
    EXPECT_TRUE(block.HasHeader());
    EXPECT_TRUE(block.HasSummary());
    block.Reset();
    EXPECT_FALSE(block.HasHeader());
    EXPECT_FALSE(block.HasSummary());
    EXPECT_EQ(block.indexColumn, -1);
    EXPECT_TRUE(block.columns.empty());
    EXPECT_EQ(block.worksheetName, "Kept");
    EXPECT_FALSE(block.booleansAsInteger);
}

// Cells come in column order from a sheet; any other order still reads back
// by column, one cell per column.
TEST(ImportCells, KeepOneCellPerColumnInColumnOrder) {
    ImportCells cells;
    // Column 1 is written twice and still holds one cell, so five writes leave four cells, which
    // are read back in ascending order 0, 1, 3, 4.
    for (const int16_t column : {3, 1, 4, 1, 0}) cells[column].sheetValue = int32_t{column * 10};
    cells[1].changed = true;
    std::vector<int16_t> order;
    for (const auto& [column, cell] : cells) order.push_back(column);
    EXPECT_EQ(order, (std::vector<int16_t>{0, 1, 3, 4}));
    EXPECT_EQ(cells.at(3).sheetValue, WorksheetValue(int32_t{30}));
    EXPECT_TRUE(cells.at(1).changed);
    EXPECT_EQ(cells.find(2), cells.end());
    // at() on a column that was never written throws instead of creating a cell.
    EXPECT_THROW(cells.at(2), std::out_of_range);
    EXPECT_EQ(cells.size(), 4u);
}

}  // namespace worksheet_records_tests
