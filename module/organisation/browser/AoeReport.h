#pragma once
// The browser's report worksheet: a title row and one database row that
// lists the objects of the chosen plug-in object type (or symbol) with the
// columns of the object list: the count, the layer, the class and one column
// per visible field, titled by the field's name.
#include <cstdint>

#include "organisation/browser/BrowserModel.h"
#include "organisation/worksheets/ReportWorksheets.h"

namespace Norvaskel {

// The last worksheet column a field is written into.
constexpr int32_t kLastReportColumn = 256;

// The report of what the browser shows, as a worksheet of `listColumns`
// columns (the object list's): the criteria select the symbol's instances
// when a symbol is chosen, else the objects carrying the object type's record;
// names are quoted so that none can change the criteria or the formulas.
// Fields past column 256 are left out; columns the list has beyond the
// written ones stay empty.
ReportWorksheetSpec MakeAoeReport(const TXString& name, const TXString& symbolName, const TXString& objectTypeName,
                                  const AOE_RecordList& records, const AOE_FieldLists& fields, int32_t listColumns);

}  // namespace Norvaskel
