#pragma once
// Writing one worksheet into a workbook sheet: the title row, each database
// row's block (its formula and type rows, then one row per object) and the
// static cells. Each writer takes the sheet and the current sheet row; the
// row writers advance it. A cell past the last row a sheet holds is not
// written, and the writers answer false then.
#include <array>

#include "WorkbookInterface.h"
#include "organisation/worksheets/WorksheetRecords.h"

namespace Norvaskel {

// The fills of the export, as host palette indices.
struct WorksheetFills {
    int16_t editable = 0;    // object cells that the import may write back
    int16_t header = 0;      // the block's formula and type rows
    int16_t readOnly = 0;    // object cells of read-only columns
    int16_t indexTitle = 0;  // the index column and the title row

    // The colour indices of the four fills, asked of the host.
    static WorksheetFills FromHost();
};

// Sheet row numbers are 16-bit.
constexpr int32_t kLastSheetRow = 32767;

bool WriteSheetTitleRow(HostWorkbookSheet& sheet, int32_t& row, const TXString& worksheetName, int16_t columnCount,
                        const WorksheetFills& fills);
bool WriteBlockHeaderRows(const WorksheetBlock& block, HostWorkbookSheet& sheet, int32_t& row,
                          const WorksheetFills& fills);
bool WriteBlockObjectRows(const WorksheetBlock& block, HostWorkbookSheet& sheet, int32_t& row,
                          const WorksheetFills& fills);
// Copies worksheet cell (worksheetRow, column) to sheet cell (row, column-1).
bool ExportStaticCell(RVHandle worksheet, int32_t worksheetRow, int32_t column, HostWorkbookSheet& sheet, int32_t row);

}  // namespace Norvaskel
