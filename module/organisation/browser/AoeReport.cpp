/*
 * Builds the report worksheet spec: criteria selecting the symbol's instances, or objects carrying
 * the object type's record when no symbol is given, then the three fixed columns and one per
 * visible field. Once 256 columns exist, every later field is skipped. The list is then cut or
 * padded to `listColumns`. For example, 3 fixed columns plus 4 visible fields with `listColumns` 5
 * keeps 5, dropping the last two fields; a negative count gives no columns.
 */
#include "organisation/browser/AoeReport.h"

#include <algorithm>

#include "organisation/worksheets/FormulaNames.h"

namespace Norvaskel {

ReportWorksheetSpec MakeAoeReport(const TXString& name, const TXString& symbolName, const TXString& objectTypeName,
                                  const AOE_RecordList& records, const AOE_FieldLists& fields, int32_t listColumns) {
    ReportWorksheetSpec spec;
    spec.name = name;
    spec.criteria = symbolName.IsEmpty()
                        ? TXString("=DATABASE(INOBJECT & (R IN [") + QuoteName(objectTypeName) + TXString("]))")
                        : TXString("=DATABASE(INOBJECT & (S = ") + QuoteName(symbolName) + TXString("))");
    spec.columns = {{"#", "=Count"}, {"Layer", "=Layer"}, {"Class", "=Class"}};
    bool full = false;
    ForEachField(records, fields, [&](size_t r, size_t f, int32_t) {
        const AOE_FieldInfo& field = fields[r][f];
        if (full || !field.isVisible) return;
        if (static_cast<int32_t>(spec.columns.size()) >= kLastReportColumn) {
            full = true;  // no later field either
            return;
        }
        // A field's name is the user's: it may begin like a formula.
        spec.columns.push_back({MakeTitleCell(field.name), MakeFieldFormula(records[r].name, field.name)});
    });
    spec.columns.resize(size_t(std::max(listColumns, 0)));
    return spec;
}

}  // namespace Norvaskel
