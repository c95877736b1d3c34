// The commands of other folders that script routines run
// (workspace/routines/RoutineCommands.h).
#include "workspace/routines/RoutineCommands.h"

#include "organisation/ifc/DefaultIfcMapping.h"
#include "organisation/reports/DefaultReportBuilder.h"
#include "workspace/WorkspaceGenerator.h"

namespace Norvaskel {

void RunWorkspaceGeneratorCommand() { GenerateWorkspace(); }

void RunDefaultReportsCommand() { DefaultReportBuilder().CreateDefaultReports(true); }

void RunDefaultIfcDataMappingCommand() { ApplyDefaultIfcDataMapping(true); }

}  // namespace Norvaskel
