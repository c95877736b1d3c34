#pragma once
// The commands of other parts of the module that routines run as their menus
// do. The module entry defines them (entry/RoutineCommands.cpp), so
// that this folder needs none of the folders that own them.

namespace Norvaskel {

// The workspace generator, with its confirmation and messages.
void RunWorkspaceGeneratorCommand();
// The default report worksheets, built interactively.
void RunDefaultReportsCommand();
// The default IFC data mapping, reporting its failures.
void RunDefaultIfcDataMappingCommand();

}  // namespace Norvaskel
