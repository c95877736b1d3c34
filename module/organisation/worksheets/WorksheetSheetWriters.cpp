/*
 * Copies one worksheet into a workbook sheet as a title row, per database row a formula row and a
 * type row, then one row per object subrow, plus single static cells. Every writer checks with
 * Fits before it writes, so the 16-bit casts never wrap, and the row writers advance the caller's
 * row counter. Each cell gets a fill from WorksheetFills, whose palette indices come from FromHost
 * and must be fetched before any writer runs.
 */
#include "organisation/worksheets/WorksheetSheetWriters.h"

#include "rvfc/SDKLayer.h"

namespace Norvaskel {
namespace {

// Each 8-bit channel is scaled by 257 to 16 bits, so 255 becomes 65535 and 0 stays 0, covering the
// full range exactly.
int16_t ColorIndex(uint8_t red, uint8_t green, uint8_t blue) {
    return gSDK->RGBToColorIndex(
        {static_cast<uint16_t>(red * 257), static_cast<uint16_t>(green * 257), static_cast<uint16_t>(blue * 257)});
}

// Keeps every row inside the int16_t range that the sheet calls take.
bool Fits(int32_t row) { return row >= 0 && row <= kLastSheetRow; }

// The same colour goes to both colour arguments; the other arguments are passed as they stand.
void Fill(HostWorkbookSheet& sheet, int32_t row, int32_t column, int16_t color) {
    sheet.SetCellFill(static_cast<int16_t>(row), static_cast<int16_t>(column), 1, color, color, 1, false);
}

}  // namespace

WorksheetFills WorksheetFills::FromHost() {
    WorksheetFills fills;
    fills.editable = ColorIndex(146, 208, 80);
    fills.header = ColorIndex(255, 250, 205);
    fills.readOnly = ColorIndex(211, 211, 211);
    fills.indexTitle = ColorIndex(255, 101, 101);
    return fills;
}

bool WriteSheetTitleRow(HostWorkbookSheet& sheet, int32_t& row, const TXString& worksheetName, int16_t columnCount,
                        const WorksheetFills& fills) {
    if (!Fits(row)) return false;
    sheet.SetCellText(static_cast<int16_t>(row), 0, worksheetName);
    // At least one cell is filled, so a worksheet with no columns still gets a coloured title cell
    // at column 0.
    for (int16_t column = 0; column < std::max<int16_t>(columnCount, 1); ++column)
        Fill(sheet, row, column, fills.indexTitle);
    ++row;
    return true;
}

bool WriteBlockHeaderRows(const WorksheetBlock& block, HostWorkbookSheet& sheet, int32_t& row,
                          const WorksheetFills& fills) {
    // Both the formula row and the type row must fit before either is written, so a block never
    // ends up with a formula row and no type row.
    if (!Fits(row + 1)) return false;
    for (const auto& [column, entry] : block.columns) {
        sheet.SetCellText(static_cast<int16_t>(row), column, entry.formula);
        Fill(sheet, row, column, fills.header);
        // After a static row, the row above the formula row is coloured as header too; row > 0
        // keeps the index from going negative.
        if (block.followsStaticRow && row > 0) Fill(sheet, row - 1, column, fills.header);
    }
    ++row;
    for (const auto& [column, entry] : block.columns) {
        TXString name;
        // A column with no type name, being neither a field nor a function, gets an empty cell but
        // still the header fill.
        if (GetColumnTypeName(entry, name)) sheet.SetCellText(static_cast<int16_t>(row), column, name);
        Fill(sheet, row, column, fills.header);
    }
    ++row;
    return true;
}

bool WriteBlockObjectRows(const WorksheetBlock& block, HostWorkbookSheet& sheet, int32_t& row,
                          const WorksheetFills& fills) {
    HostSDK* sdk = gSDK;
    // The host numbers subrows from 1 for the database row at headerRow; zero subrows writes no
    // object rows.
    const int32_t subrows = sdk->GetWorksheetSubrowCount(block.worksheet, block.headerRow);
    const TXString trueText = TXString::LoadLocalized("WorksheetManager", "ValueTrue");
    const TXString falseText = TXString::LoadLocalized("WorksheetManager", "ValueFalse");
    for (int32_t subrow = 1; subrow <= subrows; ++subrow) {
        // Checked for each subrow: rows already written stay, and on false the row counter points
        // at the first row that was not written.
        if (!Fits(row)) return false;
        const auto sheetRow = static_cast<int16_t>(row);
        for (const auto& [number, entry] : block.columns) {
            // Column keys are zero-based, so key 0 reads worksheet column 1 and writes sheet
            // column 0.
            const int32_t column = number + 1;  // the worksheet's column
            double value = 0;
            TXString text;
            // Booleans become the localized true or false text only when booleansAsInteger is off;
            // only a value of exactly 1 is true, and a failed read gives the false text.
            if (entry.fieldType == RVFieldType::kBoolean && !block.booleansAsInteger) {
                const bool isTrue =
                    sdk->GetWorksheetSubrowCellValue(block.worksheet, block.headerRow, subrow, column, value) &&
                    value == 1;
                sheet.SetCellText(sheetRow, number, isTrue ? trueText : falseText);
            } else if (sdk->IsWorksheetSubrowCellNumber(block.worksheet, block.headerRow, subrow, column) &&
                       sdk->GetWorksheetSubrowCellValue(block.worksheet, block.headerRow, subrow, column, value)) {
                sheet.SetCellNumber(sheetRow, number, value);
            } else if (sdk->IsWorksheetSubrowCellText(block.worksheet, block.headerRow, subrow, column) &&
                       sdk->GetWorksheetSubrowCellText(block.worksheet, block.headerRow, subrow, column, text)) {
                sheet.SetCellText(sheetRow, number, text);
            }
            // indexColumn is one-based on export, so it is compared with the worksheet column, not
            // the key; the index fill takes precedence over read-only.
            const int16_t color = column == block.indexColumn ? fills.indexTitle
                                  : entry.readOnly            ? fills.readOnly
                                                              : fills.editable;
            Fill(sheet, row, number, color);
        }
        ++row;
    }
    // One blank row is left after each block to separate it from the next.
    ++row;
    return true;
}

bool ExportStaticCell(RVHandle worksheet, int32_t worksheetRow, int32_t column, HostWorkbookSheet& sheet, int32_t row) {
    // Worksheet columns are one-based, so column 0 or below is refused; the row is taken by value
    // and not advanced.
    if (!Fits(row) || column < 1) return false;
    HostSDK* sdk = gSDK;
    double value = 0;
    TXString text;
    const auto sheetRow = static_cast<int16_t>(row);
    const auto sheetColumn = static_cast<int16_t>(column - 1);
    if (sdk->IsWorksheetCellNumber(worksheet, worksheetRow, column) &&
        sdk->GetWorksheetCellValue(worksheet, worksheetRow, column, value))
        sheet.SetCellNumber(sheetRow, sheetColumn, value);
    else if (sdk->IsWorksheetCellText(worksheet, worksheetRow, column) &&
             sdk->GetWorksheetCellText(worksheet, worksheetRow, column, text))
        sheet.SetCellText(sheetRow, sheetColumn, text);
    // True also when the cell is neither number nor text and nothing was written.
    return true;
}

}  // namespace Norvaskel
