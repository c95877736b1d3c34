#pragma once
// One default report to be made: a report worksheet's name, the criteria of
// its database row and its columns, built from quoted names (a quote inside a
// name doubled, so no name can add to a formula).
#include "organisation/worksheets/FormulaNames.h"
#include "organisation/worksheets/ReportWorksheets.h"

namespace Norvaskel {

using ReportDefinition = ReportWorksheetSpec;
using ReportColumn = ReportWorksheetColumn;

// The internal index of a database row's object, from the script the module
// ships; 120 is the host folder kind the report template lies in.
inline constexpr const char* kInternalIndexFormula = "=RUNSCRIPT(120; 'Norvaskel/NK_GetInternalIndex.vs')";

}  // namespace Norvaskel
