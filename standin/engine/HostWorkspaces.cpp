#include "HostWorkspaces.h"

#include <algorithm>
#include <cstring>
#include <fstream>
#include <sstream>

#include "IExtension.h"
#include "MenuHost.h"
#include "ToolHost.h"
#include "WorkspaceTree.h"
#include "Workspaces.h"

namespace StandIn {

namespace {

constexpr int32_t kDone = 0;
constexpr int32_t kRefused = 1;

}  // namespace

int32_t HostWorkspaceIds::ItemIdentifierFor(int16_t kind, const TXString& universalName, TXString& identifier) {
    identifier.Clear();
    const bool command = kind == RVWorkspaceKind::kMenuItem || kind == RVWorkspaceKind::kChunkMenuItem;
    if (command && m_menus.Find(universalName)) {
        identifier = TXString(kWorkspaceCommandPrefix) + universalName;
        return kDone;
    }
    if (kind == RVWorkspaceKind::kTool && m_tools.Find(universalName)) {
        identifier = TXString(kWorkspaceToolPrefix) + universalName;
        return kDone;
    }
    return kRefused;
}

int32_t HostWorkspaceIds::NewItemIdentifier(int16_t kind, TXString& identifier) {
    if (kind < RVWorkspaceKind::kMenuItem || kind > RVWorkspaceKind::kPalette) {
        identifier.Clear();
        return kRefused;
    }
    identifier = m_workspaces.NewIdentifier(kind);
    return kDone;
}

HostWorkspaceEditor::HostWorkspaceEditor(MenuHost& menus, ToolHost& tools, Workspaces& workspaces)
    : m_menus(menus), m_tools(tools), m_workspaces(workspaces) {}

HostWorkspaceEditor::~HostWorkspaceEditor() = default;

WorkspaceTree* HostWorkspaceEditor::Open() const { return m_tree && m_tree->open ? m_tree.get() : nullptr; }

int32_t HostWorkspaceEditor::OpenWorkspaceFile(const TXString& fileName, int16_t) {
    if (Open()) return kRefused;  // one file at a time
    std::string error;
    std::unique_ptr<WorkspaceTree> tree = m_workspaces.Read(fileName, error);
    if (!tree) return kRefused;
    for (const TXString& id : tree->Identifiers()) m_workspaces.NoteIdentifier(id);
    if (m_tree) m_closed.push_back(std::move(m_tree));
    m_tree = std::move(tree);
    return kDone;
}

int32_t HostWorkspaceEditor::CloseWorkspaceFile() {
    WorkspaceTree* tree = Open();
    if (!tree) return kRefused;
    tree->open = false;
    return kDone;
}

int32_t HostWorkspaceEditor::SaveWorkspaceFileAs(const TXString& fileName) {
    const WorkspaceTree* tree = Open();
    if (!tree) return kRefused;
    std::string error;
    return m_workspaces.Write(*tree, fileName, error) ? kDone : kRefused;
}

int32_t HostWorkspaceEditor::GetMenuBar(WorkspaceMenuBar*& bar) {
    WorkspaceTree* tree = Open();
    bar = tree ? &tree->bar : nullptr;
    return bar ? kDone : kRefused;
}

TXString HostWorkspaceEditor::CommandOf(const TXString& identifier) const {
    const std::string& id = identifier.str();
    const std::string prefix = kWorkspaceCommandPrefix;
    if (id.rfind(prefix, 0) != 0) return {};
    const TXString name(id.substr(prefix.size()));
    return m_menus.Find(name) ? name : TXString();
}

int32_t HostWorkspaceEditor::MakeItem(const TXString& identifier, bool chunks, WorkspaceMenuItem*& item) {
    item = nullptr;
    WorkspaceTree* tree = Open();
    if (!tree || identifier.IsEmpty()) return kRefused;
    WsItem* made = tree->Make<WsItem>();
    made->identifier = identifier;
    made->chunkItem = chunks;
    // An item of a command the host knows shows the command's name.
    made->text = CommandOf(identifier);
    item = made;
    return kDone;
}

int32_t HostWorkspaceEditor::NewMenuItem(const TXString& identifier, WorkspaceMenuItem*& item) {
    return MakeItem(identifier, false, item);
}

int32_t HostWorkspaceEditor::NewChunkMenuItem(const TXString& identifier, int16_t, WorkspaceMenuItem*& item) {
    return MakeItem(identifier, true, item);
}

int32_t HostWorkspaceEditor::NewMenu(const TXString& identifier, WorkspaceMenu*& menu) {
    menu = nullptr;
    WorkspaceTree* tree = Open();
    if (!tree || identifier.IsEmpty()) return kRefused;
    WsMenu* made = tree->MakeMenu();
    made->identifier = identifier;
    menu = made;
    return kDone;
}

int32_t HostWorkspaceEditor::NewTool(const TXString& identifier, WorkspaceTool*& tool) {
    tool = nullptr;
    WorkspaceTree* tree = Open();
    const std::string prefix = kWorkspaceToolPrefix;
    // Only a tool the host knows can stand in a palette.
    if (!tree || identifier.str().rfind(prefix, 0) != 0 ||
        !m_tools.Find(TXString(identifier.str().substr(prefix.size()))))
        return kRefused;
    WsTool* made = tree->Make<WsTool>();
    made->identifier = identifier;
    tool = made;
    return kDone;
}

int32_t HostWorkspaceEditor::NewToolSet(const TXString& identifier, WorkspaceToolSet*& toolSet) {
    toolSet = nullptr;
    WorkspaceTree* tree = Open();
    if (!tree || identifier.IsEmpty()) return kRefused;
    WsToolSet* made = tree->Make<WsToolSet>();
    made->identifier = identifier;
    toolSet = made;
    return kDone;
}

int32_t HostWorkspaceEditor::NewPalette(const TXString& identifier, WorkspacePalette*& palette) {
    palette = nullptr;
    WorkspaceTree* tree = Open();
    if (!tree || identifier.IsEmpty()) return kRefused;
    WsPalette* made = tree->Make<WsPalette>();
    made->identifier = identifier;
    tree->palettes.push_back(made);
    palette = made;
    return kDone;
}

int32_t HostWorkspaceEditor::FindMenuItem(const TXString& identifier, WorkspaceMenuItem*& item) {
    item = nullptr;
    return Open() && !CommandOf(identifier).IsEmpty() ? kDone : kRefused;
}

int32_t HostWorkspaceEditor::FindChunkMenuItem(const TXString& identifier, WorkspaceMenuItem*& item) {
    return FindMenuItem(identifier, item);
}

template <class Match>
int32_t HostWorkspaceEditor::RemovePalettesWhere(Match match, int16_t& removed) {
    removed = 0;
    WorkspaceTree* tree = Open();
    if (!tree) return kRefused;
    auto& palettes = tree->palettes;
    const auto kept = std::remove_if(palettes.begin(), palettes.end(), [&](const WsPalette* palette) {
        const bool matches = match(*palette);
        removed = static_cast<int16_t>(removed + (matches ? 1 : 0));
        return matches;
    });
    palettes.erase(kept, palettes.end());
    return kDone;
}

int32_t HostWorkspaceEditor::RemovePalettes(const TXString& title, int16_t& removed) {
    return RemovePalettesWhere([&](const WsPalette& palette) { return palette.title.EqualNoCase(title); }, removed);
}

int32_t HostWorkspaceEditor::RemovePalettesWithIdentifier(const TXString& identifier, int16_t& removed) {
    return RemovePalettesWhere([&](const WsPalette& palette) { return palette.identifier == identifier; }, removed);
}

int32_t HostWorkspaceEditor::GetCurrentWorkspaceName(TXString& name) {
    name = m_workspaces.CurrentName();
    return kDone;
}

int32_t HostWorkspaceEditor::SetCurrentWorkspace(const TXString& name) {
    return m_workspaces.MakeCurrent(name) ? kDone : kRefused;
}

int32_t HostWorkspaceEditor::GetScreenRect(RVScreenRect& rect) {
    rect = {0, 0, 1080, 1920};
    return kDone;
}

}  // namespace StandIn
