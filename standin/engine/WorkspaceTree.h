#pragma once
// The tree of one workspace being edited: the menu bar's menus and the
// palettes, and every menu, item, tool set and tool made while editing. The
// tree owns its nodes; a node does nothing (answering 1) once the tree is
// closed, so an object the module kept past the close changes nothing.
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <vector>

#include "WorkspaceServices.h"

namespace StandIn {

struct WorkspaceTree;

struct WsMenu;

struct WsItem final : WorkspaceMenuItem {
    explicit WsItem(WorkspaceTree& tree) : tree(tree) {}
    int32_t SetItemText(const TXString& value) override;
    int32_t SetItemNumber(int16_t value) override;
    int32_t AddItemChunk(const TXString& value, int16_t, int16_t, int16_t) override;
    int32_t SetItemSubmenu(WorkspaceMenu* menu) override;

    WorkspaceTree& tree;
    TXString identifier;
    TXString text;
    int16_t number = 0;
    bool chunkItem = false;  // an item of a command with chunks
    std::vector<TXString> chunks;
    WsMenu* submenu = nullptr;
};

struct WsMenu final : WorkspaceMenu {
    explicit WsMenu(WorkspaceTree& tree) : tree(tree) {}
    int32_t SetMenuValue(int32_t v) override;
    int32_t SetMenuTitle(const TXString& t) override;
    int32_t AddMenuItem(WorkspaceMenuItem* item, bool chunks) override;
    // Whether this menu shows `menu`, itself or through its submenus.
    bool Reaches(const WsMenu* menu) const;

    WorkspaceTree& tree;
    TXString identifier;
    TXString title;
    int32_t value = 0;
    std::vector<WsItem*> items;
};

struct WsMenuBar final : WorkspaceMenuBar {
    explicit WsMenuBar(WorkspaceTree& tree) : tree(tree) {}
    int32_t InsertMenu(WorkspaceMenu* menu, int16_t position) override;
    int32_t RemoveMenus(const TXString& title, int16_t& removed) override;
    int32_t RemoveMenusWithIdentifier(const TXString& identifier, int16_t& removed) override;
    // Takes out every menu `match` picks.
    template <class Match>
    int32_t RemoveMenusWhere(Match match, int16_t& removed);

    WorkspaceTree& tree;
    std::vector<WsMenu*> menus;
};

struct WsTool final : WorkspaceTool {
    explicit WsTool(WorkspaceTree& tree) : tree(tree) {}
    void SetToolText(const TXString& name) override;
    void SetToolNumber(int16_t value) override;

    WorkspaceTree& tree;
    TXString identifier;
    TXString text;
    int16_t number = 0;
    std::vector<WsTool*> stacked;
};

struct WsToolSet final : WorkspaceToolSet {
    explicit WsToolSet(WorkspaceTree& tree) : tree(tree) {}
    int32_t SetToolSetTitle(const TXString& t) override;
    int32_t SetToolSetIcon(const void* image, size_t imageSize, const void* name, size_t nameSize) override;
    int32_t AddTool(WorkspaceTool* tool) override;
    int32_t AddSubTool(WorkspaceTool* parent, WorkspaceTool* tool) override;

    WorkspaceTree& tree;
    TXString identifier;
    TXString title;
    TXString iconName;
    size_t iconBytes = 0;
    std::vector<WsTool*> tools;
};

struct WsPalette final : WorkspacePalette {
    explicit WsPalette(WorkspaceTree& tree) : tree(tree) {}
    int32_t SetPaletteValue(int32_t v) override;
    int32_t SetPalettePosition(int16_t horizontal, int16_t vertical) override;
    int32_t SetPaletteFlag(RVPaletteFlag which, bool on) override;
    void SetPaletteTitle(const TXString& t) override;
    int32_t AddToolSet(WorkspaceToolSet* toolSet) override;
    int32_t SetPaletteNumber(RVPaletteNumber which, int16_t v) override;

    WorkspaceTree& tree;
    TXString identifier;
    TXString title;
    int32_t value = 0;
    int16_t horizontal = 0;
    int16_t vertical = 0;
    std::map<int16_t, bool> flags;
    std::map<int16_t, int16_t> numbers;
    std::vector<WsToolSet*> toolSets;
};

struct WorkspaceTree {
    WorkspaceTree() = default;
    WorkspaceTree(const WorkspaceTree&) = delete;
    WorkspaceTree& operator=(const WorkspaceTree&) = delete;

    template <class T>
    T* Make() {
        auto node = std::make_unique<T>(*this);
        T* made = node.get();
        owned.push_back(std::shared_ptr<void>(std::move(node)));
        return made;
    }

    // Every menu made, so an item's new submenu can be checked for showing
    // a menu that holds the item.
    WsMenu* MakeMenu() { return allMenus.emplace_back(Make<WsMenu>()); }

    bool open = true;
    WsMenuBar bar{*this};
    std::vector<WsMenu*> allMenus;
    std::vector<WsPalette*> palettes;
    std::vector<std::shared_ptr<void>> owned;

    nlohmann::ordered_json ToJson() const;
    // Throws on anything malformed.
    static std::unique_ptr<WorkspaceTree> FromJson(const nlohmann::ordered_json& json);
    // Every identifier the tree holds.
    std::vector<TXString> Identifiers() const;
};

}  // namespace StandIn
