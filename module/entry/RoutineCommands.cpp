// The commands of other folders that script routines run
// (workspace/routines/RoutineCommands.h).
#include "workspace/routines/RoutineCommands.h"

namespace Norvaskel {

void RunWorkspaceGeneratorCommand() {}

void RunDefaultReportsCommand() {}

void RunDefaultIfcDataMappingCommand() {}

}  // namespace Norvaskel
