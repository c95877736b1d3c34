#pragma once
// Report worksheets in the document: making one from its definition,
// deleting one by name and listing them all. They work inside the caller's
// undo step, recording what they make or delete, and open none of their own.
#include <cstdint>
#include <vector>

#include "TXString.h"
#include "sdk/SDKTypes.h"

namespace Norvaskel {

// One column of a report: its title cell (row 1) and its formula in the
// database row (row 2).
struct ReportWorksheetColumn {
    TXString title;
    TXString formula;
};

// A report worksheet to make: column i of the list becomes worksheet column
// i + 1; the criteria go into the header cell of row 2, which makes row 2 the
// report's database row.
struct ReportWorksheetSpec {
    TXString name;
    TXString criteria;  // "=DATABASE(...)"
    std::vector<ReportWorksheetColumn> columns;
    uint16_t rows = 2;
};

// Makes the worksheet, records it as new in the current undo step and writes
// the criteria, titles and formulas. The worksheet made; null when the host
// made none (a name taken or empty, more columns than a worksheet holds),
// and then nothing is written or recorded.
RVHandle CreateReportWorksheet(const ReportWorksheetSpec& spec);

// Deletes the worksheet of that name, recorded in the current undo step; any
// other object of that name is left alone. True when a worksheet went.
bool DeleteWorksheetByName(const TXString& name);

// The document's worksheets in the order of its resource list, with their
// names in step (`names` is emptied first); both empty without a document.
std::vector<RVHandle> ListWorksheets(std::vector<TXString>& names);

}  // namespace Norvaskel
