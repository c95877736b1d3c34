/*
 * Turns a sheet read into a SheetGrid into header blocks with their object rows for import.
 * ReadSheetBlocks scans the rows from 1 down, closing the open block at each empty row or new
 * formula row. ReadBlockHeader parses a formula row and checks the type row below it.
 * ReadObjectRow converts each data row's cells by their column's value class and notes the first
 * refused cell. The cell helpers turn numbers into integers or booleans and name cells in A1 style
 * for messages.
 */
#include "organisation/worksheets/SheetBlockReader.h"

#include <cmath>
#include <limits>
#include <utility>

namespace Norvaskel {
namespace {

bool IsFormula(const TXString& text) { return text.str().starts_with('='); }

// A grid with no columns makes every row empty.
bool RowIsEmpty(const SheetGrid& sheet, int32_t row) {
    for (int32_t column = 0; column < sheet.columns; ++column)
        if (!sheet.At(row, column).IsEmpty()) return false;
    return true;
}

// The row's values; `refusal` names the first cell that may not reach its
// field, when none did before.
ImportRow ReadObjectRow(const WorksheetBlock& block, const SheetGrid& sheet, int32_t row, TXString& refusal) {
    ImportRow values;
    values.cells.reserve(block.columns.size());
    // Only the block's own columns are read, keyed by column number; other cells of the row are
    // ignored.
    for (const auto& [number, column] : block.columns) {
        const SheetCell& cell = sheet.At(row, number);
        const WorksheetValueClass valueClass = ValueClassOf(column.fieldType);
        const char* fault = SheetCellFault(cell, valueClass);
        // Only the first fault is kept, and only for a column that names a record format and is
        // not the index; the cell's value is still converted below.
        if (fault && refusal.IsEmpty() && !column.isIndex && !column.recordFormatName.IsEmpty())
            refusal = sheet.name + TXString("!" + SheetCellName(row, number) + ": ") +
                      TXString::LoadLocalized("WorksheetManager", fault);
        // A faulty cell still gets whatever SheetCellValue gives, for example no value for a
        // numeric column holding no number.
        values.cells[number].sheetValue = SheetCellValue(cell, valueClass);
    }
    return values;
}

}  // namespace

std::string SheetCellName(int32_t row, int32_t column) {
    std::string letters;
    // Letters count in base 26 with no zero digit: column 25 gives c = 26, so "Z"; column 26 gives
    // c = 27, so 'A' and then c = 1, another 'A', giving "AA".
    for (int32_t c = column + 1; c > 0; c = (c - 1) / 26)
        letters.insert(letters.begin(), static_cast<char>('A' + (c - 1) % 26));
    return letters + std::to_string(row + 1);
}

int32_t SheetNumberToInteger(double number) {
    // NaN would fail both bound checks below, so it is sent to 0 first.
    if (std::isnan(number)) return 0;
    constexpr double kLowest = std::numeric_limits<int32_t>::min();
    constexpr double kHighest = std::numeric_limits<int32_t>::max();
    // Values at or beyond the bounds are clamped before any cast, because casting an out-of-range
    // double to int32_t is undefined; for example 3e9 gives 2147483647 and -2.7 gives -2.
    if (number <= kLowest) return std::numeric_limits<int32_t>::min();
    if (number >= kHighest) return std::numeric_limits<int32_t>::max();
    return static_cast<int32_t>(std::trunc(number));
}

bool SheetCellToBoolean(const SheetCell& cell) {
    // Only the localized true word or exactly 1 reads as true; 2, 0.5 or an empty cell read as
    // false.
    return cell.text.EqualNoCase(TXString::LoadLocalized("WorksheetManager", "ValueTrue")) ||
           (cell.hasNumber && cell.number == 1.0);
}

WorksheetValue SheetCellValue(const SheetCell& cell, WorksheetValueClass valueClass) {
    switch (valueClass) {
        // A numeric column's cell without a number (emptied, or holding a
        // text) gives no value rather than 0.
        case WorksheetValueClass::kInteger:
            if (!cell.hasNumber) return std::monostate{};
            return SheetNumberToInteger(cell.number);
        // A boolean column never gives "no value": an empty cell reads as false.
        case WorksheetValueClass::kBoolean:
            return SheetCellToBoolean(cell);
        case WorksheetValueClass::kReal:
            if (!cell.hasNumber) return std::monostate{};
            return cell.number;
        case WorksheetValueClass::kText:
            // A text column takes the cell's text, which for a number cell is the number as the
            // sheet shows it.
            break;
    }
    return cell.text;
}

const char* SheetCellFault(const SheetCell& cell, WorksheetValueClass valueClass) {
    // An error cell is refused whatever its column's class.
    if (cell.hasError) return "Refused_NoValue";
    constexpr double kLowest = std::numeric_limits<int32_t>::min();
    constexpr double kHighest = std::numeric_limits<int32_t>::max();
    // The range test is negated so that a NaN number, which fails both comparisons, is refused
    // too.
    if (valueClass == WorksheetValueClass::kInteger && cell.hasNumber &&
        !(cell.number >= kLowest && cell.number <= kHighest))
        return "Refused_OutOfRange";
    return nullptr;
}

bool ReadBlockHeader(WorksheetBlock& block, const SheetGrid& sheet, int32_t& row) {
    // Reset first, so no column, index or row of the previous block carries over.
    block.Reset();
    block.headerRow = static_cast<int16_t>(row);
    for (int32_t i = 0; i < sheet.columns; ++i) {
        WorksheetColumn column;
        if (row > 0) {
            const TXString& above = sheet.At(row - 1, i).text;
            // The text above becomes the title unless it is empty or is itself a formula.
            if (!above.IsEmpty() && !IsFormula(above)) column.title = above;
        }
        column.formula = sheet.At(row, i).text;
        // The index formula is matched in any letter case; a later matching column overwrites an
        // earlier one.
        if (column.formula.EqualNoCase(block.indexFormula)) {
            block.indexColumn = static_cast<int16_t>(i);
            column.isIndex = true;
        }
        ParseColumnFormula(column);
        // The type row is checked only when it lies inside the grid.
        if (row + 1 < sheet.rows) {
            const TXString& typeName = sheet.At(row + 1, i).text;
            int32_t named = RVFieldType::kText;
            const bool namesFunction = typeName.EqualNoCase(kFunctionTypeName);
            const bool namesField = !namesFunction && GetFieldTypeCode(typeName, named);
            // Only a type row that names a type can disagree with the format;
            // a function's column takes what the worksheet works out.
            if (!column.isFunction && (namesFunction || (namesField && column.fieldType != named)))
                column.typeMismatch = true;
        }
        block.columns[static_cast<int16_t>(i)] = std::move(column);
    }
    // Leaves row on the type row; the caller's loop step then moves past it, so the type row is
    // never read as an object row.
    ++row;
    return block.CheckIndexColumn();
}

void ReadSheetBlocks(const SheetGrid& sheet, ImportedWorkbook& file) {
    // A sheet of one row holds at most the name cell and no block.
    if (sheet.rows <= 1) return;
    // Only this sheet's own first cell names the worksheet its blocks write.
    const TXString sheetName = sheet.columns > 0 ? sheet.At(0, 0).text : TXString();
    // An empty first cell leaves in place the worksheet name taken from an earlier sheet.
    if (!sheetName.IsEmpty()) file.worksheetName = sheetName;
    WorksheetBlock block;
    bool takesRows = false;
    TXString refusal;
    // Ends the open block: a refused block keeps only its worksheet name and first reason, a taken
    // block moves into file.blocks, and a block without a header or without the index column is
    // dropped; then the state is cleared for the next block.
    auto close = [&] {
        if (block.HasHeader() && takesRows && !refusal.IsEmpty())
            file.refused.push_back({block.worksheetName, refusal});
        else if (block.HasHeader() && takesRows)
            file.blocks.push_back(std::exchange(block, WorksheetBlock()));
        block.Reset();
        takesRows = false;
        refusal = TXString();
    };
    // Starts at row 1 because row 0 holds the worksheet name.
    for (int32_t row = 1; row < sheet.rows; ++row) {
        if (RowIsEmpty(sheet, row)) {
            close();
            continue;
        }
        const TXString& first = sheet.At(row, 0).text;
        if (IsFormula(first)) {
            // Object rows not yet closed by an empty row are kept, not lost.
            close();
            block.worksheetName = sheetName;
            takesRows = ReadBlockHeader(block, sheet, row);
        } else if (block.HasHeader() && takesRows) {
            block.rows.push_back(ReadObjectRow(block, sheet, row, refusal));
        }
    }
    // Closes a block that runs to the sheet's last row with no empty row after it.
    close();
}

}  // namespace Norvaskel
