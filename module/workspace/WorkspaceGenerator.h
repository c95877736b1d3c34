#pragma once
// The workspace generator: after the user agrees, it takes the current
// workspace, adds a "Norvaskel" menu with the module's commands and a
// "Norvaskel" palette with its tools in six tool sets, saves the result as
// the current workspace's name with "_Norvaskel" appended and makes it
// current. A workspace that already holds the module's menu or palette
// (the generated one, run again) has them replaced, not doubled, and is
// saved under its own name.
#include <cstdint>
#include <vector>

#include "TXString.h"

class WorkspaceIdService;
class WorkspaceEditService;
class WorkspaceMenu;
class WorkspaceToolSet;
class WorkspaceTool;

namespace Norvaskel {

// One cell of a tool set: a tool and the tools stacked under it.
struct WorkspaceToolEntry {
    const char* universalName;
    std::vector<const char*> stacked;
};

// The names of one run: the file opened, the file saved and the workspace
// made current, from the current workspace's name.
struct WorkspaceNames {
    TXString opened;
    TXString saved;
    TXString current;
};
WorkspaceNames WorkspaceNamesFor(const TXString& currentWorkspace);

void GenerateWorkspace();

// The pattern with its first "%s" replaced by the argument and "%%" by "%";
// anything else is kept as it stands, so a pattern from a string table can
// never read beyond its one argument.
TXString FormatWithString(const TXString& pattern, const TXString& argument);

// The item counter of one run: commands and tools take its value in turn.
using WorkspaceCounter = int16_t;
inline constexpr WorkspaceCounter kFirstWorkspaceItemNumber = 1215;

int32_t AddWorkspaceMenuItem(WorkspaceIdService* ids, const TXString& universalName, WorkspaceEditService* edit,
                             WorkspaceMenu* menu, WorkspaceCounter& counter);
int32_t AddWorkspaceChunkItem(WorkspaceIdService* ids, const TXString& universalName, WorkspaceEditService* edit,
                              WorkspaceMenu* menu, WorkspaceCounter& counter);
int32_t AddWorkspaceSeparator(WorkspaceEditService* edit, WorkspaceMenu* menu);
int32_t AddWorkspaceTool(WorkspaceIdService* ids, const WorkspaceToolEntry& entry, WorkspaceEditService* edit,
                         WorkspaceToolSet* toolSet, WorkspaceCounter& counter);
int32_t AddWorkspaceSubTool(WorkspaceIdService* ids, const TXString& universalName, WorkspaceEditService* edit,
                            WorkspaceToolSet* toolSet, WorkspaceTool* parent, WorkspaceCounter& counter);
// The item texts of the module's registered command of that universal name
// (without regard to case); none when it names no items.
std::vector<TXString> GetMenuChunkTexts(const TXString& universalName);
int32_t LoadWorkspaceIcon(WorkspaceToolSet* toolSet, const TXString& iconPath);

}  // namespace Norvaskel
