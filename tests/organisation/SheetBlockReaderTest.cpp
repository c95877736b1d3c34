/*
 * Tests how an exported worksheet is read back from a sheet. ReadSheetBlocks splits a SheetGrid
 * into blocks. Each block is found by a formula row with a type row below it, takes its titles
 * from the row above, and takes data rows until an empty row or the next formula row. Columns are
 * classed from their formulas against the fixture's record format. SheetCellValue turns each cell
 * into a WorksheetValue, and SheetCellFault decides whether a cell sends its whole block to the
 * workbook's refused list. Grid builds sheets from rows of texts, so each test can lay out a sheet
 * as it would look in a spreadsheet.
 */
#include <cmath>
#include <limits>
#include <optional>

#include "ModuleFixture.h"
#include "RecordFormats.h"
#include "organisation/worksheets/SheetBlockReader.h"
#include "rvfc/RVRecordFormatObj.h"

using namespace Norvaskel;

namespace sheet_block_reader_tests {

// Formula of the index column. The column holding it is marked isIndex, read-only and
// integer-typed, and its position becomes the block's indexColumn. A block without it is dropped.
constexpr const char* kIndex = "=RUNSCRIPT(120; 'Norvaskel/NK_GetInternalIndex.vs')";

// A sheet from rows of texts; a text that reads whole as a number is a
// number cell (which carries its text too), as in a workbook.
SheetGrid Grid(const std::vector<std::vector<std::string>>& rows) {
    SheetGrid grid;
    grid.rows = static_cast<int32_t>(rows.size());
    // The grid is as wide as its longest row. Shorter rows, and empty ones like {}, are padded
    // with empty cells, so the cells are row-major with exactly columns cells per row, which the
    // index row * columns + column used later relies on.
    for (const auto& row : rows) grid.columns = std::max(grid.columns, static_cast<int32_t>(row.size()));
    for (const auto& row : rows)
        for (int32_t c = 0; c < grid.columns; ++c) {
            SheetCell cell;
            if (c < static_cast<int32_t>(row.size())) {
                cell.text = row[static_cast<size_t>(c)];
                char* end = nullptr;
                const double number = std::strtod(cell.text.c_str(), &end);
                // A cell is a number only if strtod consumed the whole non-empty text. "2.5" gives
                // 2.5, while "P1" stops at 'P' and "" is excluded, so both stay text only. "true"
                // stays text too, leaving booleans to the column's class.
                cell.hasNumber = !cell.text.IsEmpty() && end && *end == '\0';
                if (cell.hasNumber) cell.number = number;
            }
            grid.cells.push_back(cell);
        }
    return grid;
}

// A document with a plain record format "Pump" (Flow real, Name text,
// Count integer, Spare boolean).
class SheetBlockReaderTest : public ModuleFixture {
protected:
    // Registers the record format Pump that the formula rows refer to. Each Add call is expected
    // to give a non-negative result, so a failure shows in every test of this fixture.
    SheetBlockReaderTest() {
        auto format = RVFC::RVObjects::RVRecordFormatObj::Create("Pump");
        EXPECT_GE(format.AddRealField("Flow", 0), 0);
        EXPECT_GE(format.AddTextField("Name", ""), 0);
        EXPECT_GE(format.AddIntField("Count", 0), 0);
        EXPECT_GE(format.AddBoolField("Spare", false), 0);
    }
    // Number of alerts the engine has recorded. Tests compare it to see whether reading told the
    // user of a problem.
    size_t Alerts() { return engine.Alerts().Entries().size(); }
};

TEST_F(SheetBlockReaderTest, AnExportedSheetIsReadBackBlockByBlock) {
    // Row 0 is the title, row 1 the captions, row 2 the formula row, row 3 the type row and rows
    // 4-5 data. After two empty rows comes a second block whose captions (row 8) sit directly
    // above its formula row (row 9).
    const SheetGrid sheet = Grid({
        {"Pumps of level 1"},
        {"Caption", "", ""},
        {"=Count", kIndex, "='Pump'.'Flow'", "='Pump'.'Name'"},
        {"kFunction", "kFieldLongInt", "kFieldReal", "kFieldText"},
        {"1", "101", "2.5", "P1"},
        {"1", "102", "3.5", "P2"},
        {},
        {},
        {"Title", "Index", "Spare"},
        {"=Count", kIndex, "='Pump'.'Spare'"},
        {"kFunction", "kFieldLongInt", "kFieldBoolean"},
        {"1", "103", "true"},
    });
    ImportedWorkbook file;
    ReadSheetBlocks(sheet, file);
    EXPECT_EQ(file.worksheetName, TXString("Pumps of level 1"));
    ASSERT_EQ(file.blocks.size(), 2u);

    const WorksheetBlock& first = file.blocks[0];
    EXPECT_EQ(first.worksheetName, TXString("Pumps of level 1"));
    // headerRow is the formula row's 0-based index, and indexColumn is the column holding kIndex.
    EXPECT_EQ(first.headerRow, 2);
    EXPECT_EQ(first.indexColumn, 1);
    ASSERT_EQ(first.columns.size(), 4u);
    EXPECT_EQ(first.columns.at(0).title, TXString("Caption"));
    EXPECT_EQ(first.columns.at(1).title, TXString()) << "an empty text above is no title";
    EXPECT_TRUE(first.columns.at(1).isIndex);
    EXPECT_EQ(first.columns.at(2).recordFormatName, TXString("Pump"));
    EXPECT_EQ(first.columns.at(2).fieldName, TXString("Flow"));
    ASSERT_EQ(first.rows.size(), 2u);
    // The type row says kFieldLongInt, so the number cell 102 is kept as an int32_t, not as the
    // double 102.0.
    EXPECT_EQ(first.rows[1].cells.at(1).sheetValue, WorksheetValue(int32_t{102}));
    EXPECT_EQ(first.rows[1].cells.at(2).sheetValue, WorksheetValue(3.5));
    EXPECT_EQ(first.rows[1].cells.at(3).sheetValue, WorksheetValue(TXString("P2")));

    const WorksheetBlock& second = file.blocks[1];
    EXPECT_EQ(second.columns.at(2).title, TXString("Spare"));
    ASSERT_EQ(second.rows.size(), 1u);
    EXPECT_EQ(second.rows[0].cells.at(2).sheetValue, WorksheetValue(true));
    EXPECT_EQ(Alerts(), 0u);
}

TEST_F(SheetBlockReaderTest, TheTypeRowMarksMismatchesAndTheColumnsTheirKinds) {
    const SheetGrid sheet = Grid({
        {"Pumps"},
        {kIndex, "='Pump'.'Flow'", "='Pump'.'Name'", "='Pump'.'Nothing'", "=Layer", "plain", "='Pump.X'.'Flow'"},
        {"kFieldLongInt", "KFIELDREAL", "kFieldLongInt", "", "kFunction", "no such type", ""},
        {"7"},
    });
    ImportedWorkbook file;
    ReadSheetBlocks(sheet, file);
    ASSERT_EQ(file.blocks.size(), 1u);
    const auto& columns = file.blocks[0].columns;
    struct Case {
        int16_t column;
        std::optional<int32_t> type;
        bool function;
        bool readOnly;
        bool mismatch;
        const char* format;
    };
    // type is the field type expected on the column, or nullopt when the formula yields no parsed
    // field; the codes are compared as they stand.
    const Case cases[] = {
        {0, 1, false, true, false, ""},              // the index: read-only, integer
        {1, 3, false, false, false, "Pump"},         // type names compare ignoring case
        {2, 4, false, false, true, "Pump"},          // the sheet says integer, the format text
        {3, std::nullopt, false, false, false, ""},  // no such field: unparsed
        {4, std::nullopt, true, true, false, ""},    // a function
        {5, std::nullopt, false, false, false, ""},  // no formula at all
        {6, std::nullopt, false, false, false, ""},  // a full stop in the name: three parts
    };
    for (const Case& c : cases) {
        // SCOPED_TRACE tags any failure inside the loop with the column number.
        SCOPED_TRACE(c.column);
        const WorksheetColumn& column = columns.at(c.column);
        EXPECT_EQ(column.fieldType, c.type);
        EXPECT_EQ(column.isFunction, c.function);
        EXPECT_EQ(column.readOnly, c.readOnly);
        EXPECT_EQ(column.typeMismatch, c.mismatch);
        EXPECT_EQ(column.recordFormatName, TXString(c.format));
    }
}

TEST_F(SheetBlockReaderTest, BlocksEndAtAnEmptyRowOrTheNextFormulaRowAndKeepTheirRows) {
    const SheetGrid sheet = Grid({
        {"Pumps"},
        {kIndex, "='Pump'.'Name'"},
        {"kFieldLongInt", "kFieldText"},
        {"1", ""},
        {"", "named"},               // an empty first cell inside the rows is no end
        {kIndex, "='Pump'.'Name'"},  // no empty row before: the first block still keeps its rows
        {"kFieldLongInt", "kFieldText"},
        {"3", "c"},
        {"", ""},
        {"4", "not in a block"},
    });
    ImportedWorkbook file;
    ReadSheetBlocks(sheet, file);
    ASSERT_EQ(file.blocks.size(), 2u);
    // The first block holds {"1",""} and {"","named"}. It ends at the next formula row, not at an
    // empty row.
    EXPECT_EQ(file.blocks[0].rows.size(), 2u);
    // The second block ends at the row of two empty texts, so the row {"4", ...} after it belongs
    // to no block.
    EXPECT_EQ(file.blocks[1].rows.size(), 1u);
}

TEST_F(SheetBlockReaderTest, ABlockWithoutItsIndexColumnIsToldOnceAndTakesNoRows) {
    const SheetGrid sheet = Grid({
        {"Pumps"},
        {"=Count", "='Pump'.'Name'"},
        {"kFunction", "kFieldText"},
        {"1", "a"},
        {"1", "b"},
        {"1", "c"},
    });
    ImportedWorkbook file;
    ReadSheetBlocks(sheet, file);
    // Without an index column the block is dropped as a whole. There is one alert, not one per
    // data row.
    EXPECT_TRUE(file.blocks.empty());
    EXPECT_EQ(Alerts(), 1u);
}

TEST_F(SheetBlockReaderTest, APopupSheetOrAOneRowSheetHoldsNoBlock) {
    ImportedWorkbook file;
    ReadSheetBlocks(Grid({{"Material", "System"}, {"Steel", "Supply"}, {"Copper", "Return"}}), file);
    ReadSheetBlocks(Grid({{"Lonely"}}), file);
    // Neither the two-column table without a formula row nor the single title row forms a block,
    // and neither raises an alert.
    EXPECT_TRUE(file.blocks.empty());
    EXPECT_EQ(Alerts(), 0u);
}

TEST(SheetValueTest, SheetNumbersBecomeIntegersCutTowardZeroAndClamped) {
    struct Case {
        double number;
        int32_t integer;
    };
    constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
    constexpr int32_t kMin = std::numeric_limits<int32_t>::min();
    // Traced: 2.9 and -2.9 cut toward zero to 2 and -2. 2147483647.9 cuts to the maximum and
    // -2147483648.5 to the minimum. 1e12, -1e12 and infinity clamp to the nearest bound, and NaN
    // gives 0.
    const Case cases[] = {
        {2.9, 2},
        {-2.9, -2},
        {0.0, 0},
        {1e12, kMax},
        {-1e12, kMin},
        {2147483647.9, kMax},
        {-2147483648.5, kMin},
        {std::numeric_limits<double>::infinity(), kMax},
        {std::nan(""), 0},
    };
    for (const Case& c : cases) EXPECT_EQ(SheetNumberToInteger(c.number), c.integer) << c.number;
}

TEST_F(SheetBlockReaderTest, CellsAreReadByTheirColumnsValueClass) {
    // A number cell carries the text FromReal gives with 3 decimals, so number(7) reads "7.000". A
    // text column takes that text, not the number, as the kText case shows.
    auto number = [](double n) { return SheetCell{true, n, TXString::FromReal(n, 3)}; };
    auto text = [](const char* t) { return SheetCell{false, 0.0, t}; };
    using V = WorksheetValue;
    using C = WorksheetValueClass;
    // A boolean column takes a number as true only when it is 1, so 0.5 gives false. Text is
    // compared to "true" ignoring case, so "tRUE" is true and "yes" false.
    EXPECT_EQ(SheetCellValue(number(1), C::kBoolean), V(true));
    EXPECT_EQ(SheetCellValue(number(0.5), C::kBoolean), V(false));
    EXPECT_EQ(SheetCellValue(text("tRUE"), C::kBoolean), V(true));
    EXPECT_EQ(SheetCellValue(text("yes"), C::kBoolean), V(false));
    EXPECT_EQ(SheetCellValue(number(-2.9), C::kInteger), V(int32_t{-2}));
    EXPECT_EQ(SheetCellValue(number(4.25), C::kReal), V(4.25));
    // A numeric column's cell without a number has no value to write.
    EXPECT_EQ(SheetCellValue(text(""), C::kReal), V());
    EXPECT_EQ(SheetCellValue(text("twelve"), C::kInteger), V());
    EXPECT_EQ(SheetCellValue(number(7), C::kText), V(TXString("7.000")));
}

// A cell without a value, or a number an integer field cannot hold, would
// clear or bend its field: its block is set aside, naming the first such
// cell; the index column only finds the row's object.
TEST_F(SheetBlockReaderTest, ACellWithoutAValueItsFieldTakesSetsItsBlockAsideNamingTheCell) {
    using C = WorksheetValueClass;
    const SheetCell error{false, 0.0, "#DIV/0!", true};
    const SheetCell noValue{false, 0.0, "", true};
    const SheetCell huge{true, 1e30, "1E+30"};
    const SheetCell seven{true, 7.0, "7"};
    struct Case {
        SheetCell cell;
        WorksheetValueClass valueClass;
        const char* fault;
    };
    // An error text is refused even by a text column. A number too large for int32_t is refused
    // only by an integer column: 1e30 suits a real column, and 7 suits integer and text alike.
    const Case cases[] = {
        {error, C::kText, "Refused_NoValue"},
        {noValue, C::kReal, "Refused_NoValue"},
        {noValue, C::kBoolean, "Refused_NoValue"},
        {huge, C::kInteger, "Refused_OutOfRange"},
        {huge, C::kReal, nullptr},
        {seven, C::kInteger, nullptr},
        {seven, C::kText, nullptr},
    };
    for (const Case& c : cases) {
        const char* fault = SheetCellFault(c.cell, c.valueClass);
        EXPECT_STREQ(fault, c.fault) << c.cell.text.str();
    }

    SheetGrid sheet = Grid({
        {"Pumps"},
        {"=Count", kIndex, "='Pump'.'Count'", "='Pump'.'Name'"},
        {"kFunction", "kFieldLongInt", "kFieldLongInt", "kFieldText"},
        {"1", "101", "2", "P1"},
        {"1", "102", "3", "P2"},
        {},
        {"=Count", kIndex, "='Pump'.'Name'"},
        {"kFunction", "kFieldLongInt", "kFieldText"},
        {"1", "103", "P3"},
    });
    sheet.name = "Sheet";
    // columns is 4, so index 4 * 4 + 2 = 18 is row 4 (the P2 data row), column 2, shown to the
    // user as C5. The error cell goes beside it at D5.
    sheet.cells[static_cast<size_t>(4 * sheet.columns + 2)] = huge;
    sheet.cells[static_cast<size_t>(4 * sheet.columns + 3)] = error;
    ImportedWorkbook file;
    ReadSheetBlocks(sheet, file);
    // The first block is set aside whole, not just its faulty row. Only C5 is named, though D5
    // fails too.
    ASSERT_EQ(file.blocks.size(), 1u) << "the second block is read";
    // In the second block the Name column is the third one, index 2.
    EXPECT_EQ(file.blocks[0].rows[0].cells.at(2).sheetValue, WorksheetValue(TXString("P3")));
    ASSERT_EQ(file.refused.size(), 1u);
    // The refused entry carries the worksheet name from the title row. The grid's own name, set
    // above, only prefixes the cell reference in why.
    EXPECT_EQ(file.refused[0].worksheetName, TXString("Pumps"));
    EXPECT_EQ(file.refused[0].why,
              TXString("Sheet!C5: ") + TXString::LoadLocalized("WorksheetManager", "Refused_OutOfRange"));
}

}  // namespace sheet_block_reader_tests
