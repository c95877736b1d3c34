#pragma once
// Finds the header blocks of a workbook sheet that the worksheet export
// wrote: the worksheet's name in the first cell, then per database row a
// formula row (each column's formula, the text above it its title), a type
// row (each column's field type name), the object rows, and an empty row
// that closes the block. The values of each object row are taken by the
// value class of their column.
#include <string>
#include <vector>

#include "organisation/worksheets/WorksheetRecords.h"

namespace Norvaskel {

// What the import reads of one sheet cell. A number cell carries its number
// written out as its text too, as the sheet shows it. A cell without a value
// that can be read (an error, a formula without its result) has an error,
// and the text it shows.
struct SheetCell {
    bool hasNumber = false;
    double number = 0.0;
    TXString text;
    bool hasError = false;

    bool IsEmpty() const { return !hasNumber && !hasError && text.IsEmpty(); }
};

// The cells of one sheet, read once.
struct SheetGrid {
    TXString name;  // of the sheet, to name its cells
    int32_t rows = 0;
    int32_t columns = 0;
    std::vector<SheetCell> cells;  // row after row

    const SheetCell& At(int32_t row, int32_t column) const {
        return cells[static_cast<size_t>(row) * static_cast<size_t>(columns) + static_cast<size_t>(column)];
    }
};

// A block not taken, for a cell that would have cleared or bent a field.
struct RefusedBlock {
    TXString worksheetName;
    TXString why;  // the cell ("Pumps!C4") and the reason
};

// What was read from one chosen file.
struct ImportedWorkbook {
    // The first cell of the last sheet whose first cell held something.
    TXString worksheetName;
    std::vector<WorksheetBlock> blocks;
    std::vector<RefusedBlock> refused;
};

// "B4" for row 3, column 1 (both from 0).
std::string SheetCellName(int32_t row, int32_t column);

// A sheet's number as an integer: cut toward zero and held within the
// 32-bit range (a number outside it, or not a number, cannot become one
// safely).
int32_t SheetNumberToInteger(double number);
// True for the text ("WorksheetManager", "ValueTrue") in any letter case, or
// the number 1.
bool SheetCellToBoolean(const SheetCell& cell);
// The cell's value read by the value class of its column; none for a
// numeric column's cell that holds no number.
WorksheetValue SheetCellValue(const SheetCell& cell, WorksheetValueClass valueClass);
// Why a cell gives its column no value a field may take: the key of the
// reason ("WorksheetManager" table), or null. A cell without a value, or a
// number an integer field cannot hold, would clear or bend the field.
const char* SheetCellFault(const SheetCell& cell, WorksheetValueClass valueClass);

// Reads the header block whose formula row is `row`: titles from the row
// above, formulas from this one, field types from the next (a type that
// differs from the record format's marks a mismatch). Leaves `row` on the
// type row. False, after telling the user, for a block without the index
// column.
bool ReadBlockHeader(WorksheetBlock& block, const SheetGrid& sheet, int32_t& row);

// Adds the sheet's blocks to the file's, in sheet order; sets the file's
// worksheet name from the sheet's first cell when it holds one. A block
// ends at a row without any value (the export leaves one after each block),
// or at the next formula row, which starts a new block. A block without the
// index column is told once and its rows are not taken. A block with a cell
// SheetCellFault refuses, in a column that names a field, is kept aside in
// the file's refused blocks, naming the first such cell.
void ReadSheetBlocks(const SheetGrid& sheet, ImportedWorkbook& file);

}  // namespace Norvaskel
