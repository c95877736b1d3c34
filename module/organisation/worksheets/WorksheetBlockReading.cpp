/*
 * Reads the header of a worksheet database row into a WorksheetBlock through the host SDK, and
 * clears and restores that row's summary. ReadFromWorksheet saves the summary columns it reads in
 * readSummaryColumns before ClearSummary sets them to -1. RestoreSummary can then put the user's
 * summary back once the block has been written.
 */
#include "organisation/worksheets/WorksheetRecords.h"
#include "rvfc/SDKLayer.h"

namespace Norvaskel {

bool WorksheetBlock::ReadFromWorksheet(RVHandle sheet, int16_t row, int16_t columnCount) {
    Reset();
    worksheet = sheet;
    headerRow = row;
    HostSDK* sdk = gSDK;
    RVSortAndSummary values;
    if (sdk->GetWorksheetRowSortAndSummary(sheet, row, values)) {
        sortColumns = values.sort;
        summaryColumns = values.summary;
    }
    readSummaryColumns = summaryColumns;
    if (HasSummary()) ClearSummary();
    for (int16_t column = 1; column <= columnCount; ++column) {
        WorksheetColumn entry;
        sdk->GetWorksheetCellFormula(sheet, row, column, entry.formula);
        if (entry.formula.EqualNoCase(indexFormula)) indexColumn = column;
        ParseColumnFormula(entry);
        columns[static_cast<int16_t>(column - 1)] = std::move(entry);
    }
    return CheckIndexColumn();
}

void WorksheetBlock::ClearSummary() {
    summaryColumns = {-1, -1, -1};
    gSDK->SetWorksheetRowSortAndSummary(worksheet, headerRow, RVSortAndSummary{sortColumns, summaryColumns});
}

void WorksheetBlock::RestoreSummary() const {
    // Skips the host call when the summary was never cleared, which is the case for a row that had
    // none.
    if (readSummaryColumns == summaryColumns) return;
    gSDK->SetWorksheetRowSortAndSummary(worksheet, headerRow, RVSortAndSummary{sortColumns, readSummaryColumns});
}

}  // namespace Norvaskel
