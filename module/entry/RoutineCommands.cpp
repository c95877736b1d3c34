// The commands of other folders that script routines run
// (workspace/routines/RoutineCommands.h).
#include "workspace/routines/RoutineCommands.h"

#include "organisation/reports/DefaultReportBuilder.h"

namespace Norvaskel {

void RunWorkspaceGeneratorCommand() {}

void RunDefaultReportsCommand() { DefaultReportBuilder().CreateDefaultReports(true); }

void RunDefaultIfcDataMappingCommand() {}

}  // namespace Norvaskel
