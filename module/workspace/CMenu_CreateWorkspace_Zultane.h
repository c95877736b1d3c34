#pragma once
// Menu command "NK_CW_Zultane": generates the module's workspace
// (WorkspaceGenerator.h) after the user agrees.
#include <cstdint>

#include "ui/dialogs/MenuCommand.h"

namespace Norvaskel {

void CreateWorkspace(int32_t item);
using CMenu_CreateWorkspace_Zultane_EventSink = MenuCommand_EventSink<CreateWorkspace>;

class CMenu_CreateWorkspace_Zultane : public MenuCommand<CMenu_CreateWorkspace_Zultane_EventSink> {
public:
    static constexpr RVGUID kID = RVGUID::Parse("{B3F4AECD-B30A-466F-8C54-233D70B8A300}");

    explicit CMenu_CreateWorkspace_Zultane(HostCallback* callback) : MenuCommand(callback, "NK_CW_Zultane", 1) {}
};

}  // namespace Norvaskel
