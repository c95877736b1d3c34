/*
 * Routes a menu item number to one default builder, each called with true; any item other than 1
 * or 2 does nothing.
 */
#include "organisation/CMenu_Defaults.h"

#include "organisation/ifc/DefaultIfcMapping.h"
#include "organisation/reports/DefaultReportBuilder.h"

namespace Norvaskel {

void PutDefaults(int32_t item) {
    if (item == DefaultsItem::kReports)
        DefaultReportBuilder().CreateDefaultReports(true);
    else if (item == DefaultsItem::kIfcMapping)
        ApplyDefaultIfcDataMapping(true);
}

}  // namespace Norvaskel
