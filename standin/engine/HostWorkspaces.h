#pragma once
// The host's workspace services (WorkspaceServices.h) over the engine's
// workspaces (Workspaces.h). The edit service keeps the tree of the file it
// opened until it is closed; its objects live as long as the service.
// Standard identifiers name a command or tool the host knows: a registered
// menu or tool extension of that universal name.
#include <memory>
#include <vector>

#include "WorkspaceServices.h"

namespace StandIn {

class MenuHost;
class ToolHost;
class Workspaces;
struct WorkspaceTree;

class HostWorkspaceIds final : public RVCOMImpl<WorkspaceIdService> {
public:
    HostWorkspaceIds(MenuHost& menus, ToolHost& tools, Workspaces& workspaces)
        : m_menus(menus), m_tools(tools), m_workspaces(workspaces) {}
    int32_t ItemIdentifierFor(int16_t kind, const TXString& universalName, TXString& identifier) override;
    int32_t NewItemIdentifier(int16_t kind, TXString& identifier) override;

private:
    MenuHost& m_menus;
    ToolHost& m_tools;
    Workspaces& m_workspaces;
};

class HostWorkspaceEditor final : public RVCOMImpl<WorkspaceEditService> {
public:
    HostWorkspaceEditor(MenuHost& menus, ToolHost& tools, Workspaces& workspaces);
    ~HostWorkspaceEditor() override;
    int32_t OpenWorkspaceFile(const TXString& fileName, int16_t flag) override;
    int32_t CloseWorkspaceFile() override;
    int32_t SaveWorkspaceFileAs(const TXString& fileName) override;
    int32_t GetMenuBar(WorkspaceMenuBar*& bar) override;
    int32_t NewMenuItem(const TXString& identifier, WorkspaceMenuItem*& item) override;
    int32_t NewChunkMenuItem(const TXString& identifier, int16_t flag, WorkspaceMenuItem*& item) override;
    int32_t NewMenu(const TXString& identifier, WorkspaceMenu*& menu) override;
    int32_t NewTool(const TXString& identifier, WorkspaceTool*& tool) override;
    int32_t NewToolSet(const TXString& identifier, WorkspaceToolSet*& toolSet) override;
    int32_t NewPalette(const TXString& identifier, WorkspacePalette*& palette) override;
    int32_t FindMenuItem(const TXString& identifier, WorkspaceMenuItem*& item) override;
    int32_t FindChunkMenuItem(const TXString& identifier, WorkspaceMenuItem*& item) override;
    int32_t RemovePalettes(const TXString& title, int16_t& removed) override;
    int32_t GetCurrentWorkspaceName(TXString& name) override;
    int32_t SetCurrentWorkspace(const TXString& name) override;
    // A fixed screen of 1920 by 1080.
    int32_t GetScreenRect(RVScreenRect& rect) override;
    int32_t RemovePalettesWithIdentifier(const TXString& identifier, int16_t& removed) override;

private:
    WorkspaceTree* Open() const;
    template <class Match>
    int32_t RemovePalettesWhere(Match match, int16_t& removed);
    // The command a standard identifier names; empty for none the host knows.
    TXString CommandOf(const TXString& identifier) const;
    int32_t MakeItem(const TXString& identifier, bool chunks, WorkspaceMenuItem*& item);

    MenuHost& m_menus;
    ToolHost& m_tools;
    Workspaces& m_workspaces;
    std::unique_ptr<WorkspaceTree> m_tree;
    // Trees closed while the service is held: what the module kept of them
    // stays valid and does nothing.
    std::vector<std::unique_ptr<WorkspaceTree>> m_closed;
};

// The standard identifier prefixes.
inline constexpr const char* kWorkspaceCommandPrefix = "com.rerurevidez.workspace.command.";
inline constexpr const char* kWorkspaceToolPrefix = "com.rerurevidez.workspace.tool.";

}  // namespace StandIn
