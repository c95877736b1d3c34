#include "organisation/CMenu_Defaults.h"

#include "organisation/ifc/DefaultIfcMapping.h"
#include "organisation/reports/DefaultReportBuilder.h"

namespace Norvaskel {

void CMenu_Defaults_EventSink::OnExecute(int32_t chunk) {
    if (chunk == kDefaultReports)
        DefaultReportBuilder().CreateDefaultReports(true);
    else if (chunk == kDefaultIfcMapping)
        ApplyDefaultIfcDataMapping(true);
}

}  // namespace Norvaskel
