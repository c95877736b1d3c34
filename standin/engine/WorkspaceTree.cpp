/*
 * Implements the workspace nodes behind the module's workspace interfaces, and turns a tree into
 * JSON and back. Each setter first checks that its tree is still open. Methods that link another
 * node also refuse a null node, or one made by a different tree. Linking further refuses any link
 * that would make a menu show itself, and any repeat of a node in the same list. ToJson writes the
 * bar's menus and the palettes in order. FromJson rebuilds them through the tree's Make and
 * MakeMenu, so the new tree owns every node it reads. Identifiers walks the same structure.
 */
#include "WorkspaceTree.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "JsonPlace.h"

namespace StandIn {

using json = nlohmann::ordered_json;

namespace {

// The answers of the setters: 0 when the change is made, 1 when it is refused.
constexpr int32_t kDone = 0;
constexpr int32_t kRefused = 1;
// Submenus nest no deeper when a file is read.
constexpr int kMenuDepthLimit = 16;

// Reads the member `key` of `j` as text.
TXString Text(const JsonPlace& j, const char* key) { return TXString(j.Member(key).Text()); }

// Declared ahead because items and menus contain each other.
json MenuToJson(const WsMenu& menu);

json ItemToJson(const WsItem& item) {
    json chunks = json::array();
    for (const TXString& chunk : item.chunks) chunks.push_back(chunk.str());
    json out = {{"id", item.identifier.str()},
                {"text", item.text.str()},
                {"number", item.number},
                {"chunkItem", item.chunkItem},
                {"chunks", chunks}};
    // A submenu is written in full inside its item. A menu that two items show is written twice,
    // and reading builds two separate menus from it.
    if (item.submenu) out["submenu"] = MenuToJson(*item.submenu);
    return out;
}

json MenuToJson(const WsMenu& menu) {
    json items = json::array();
    for (const WsItem* item : menu.items) items.push_back(ItemToJson(*item));
    return {{"id", menu.identifier.str()}, {"title", menu.title.str()}, {"value", menu.value}, {"items", items}};
}

json ToolToJson(const WsTool& tool) {
    json stacked = json::array();
    // Written recursively. Reading and AddSubTool allow only one level of stacking.
    for (const WsTool* each : tool.stacked) stacked.push_back(ToolToJson(*each));
    return {{"id", tool.identifier.str()}, {"text", tool.text.str()}, {"number", tool.number}, {"stacked", stacked}};
}

WsMenu* MenuFromJson(WorkspaceTree& tree, const JsonPlace& j, int depth) {
    // Top-level menus are read at depth 0, so submenus nest through depths 0 to 15 and a menu at
    // depth 16 is refused.
    if (depth >= kMenuDepthLimit) j.Refuse("submenus nested deeper than " + std::to_string(kMenuDepthLimit));
    // Made through MakeMenu so that it joins allMenus, which later SetItemSubmenu checks search.
    WsMenu* menu = tree.MakeMenu();
    menu->identifier = Text(j, "id");
    menu->title = Text(j, "title");
    menu->value = j.Member("value").Integer<int32_t>();
    j.Member("items").ForEachElement([&](const JsonPlace& i) {
        WsItem* item = tree.Make<WsItem>();
        item->identifier = Text(i, "id");
        item->text = Text(i, "text");
        item->number = i.Member("number").Integer<int16_t>();
        item->chunkItem = i.Member("chunkItem").Flag();
        i.Member("chunks").ForEachElement([&](const JsonPlace& chunk) { item->chunks.emplace_back(chunk.Text()); });
        // An item without a "submenu" member keeps a null submenu.
        if (i.Has("submenu")) item->submenu = MenuFromJson(tree, i.Member("submenu"), depth + 1);
        menu->items.push_back(item);
    });
    return menu;
}

WsTool* ToolFromJson(WorkspaceTree& tree, const JsonPlace& j, bool stackedAllowed) {
    WsTool* tool = tree.Make<WsTool>();
    tool->identifier = Text(j, "id");
    tool->text = Text(j, "text");
    tool->number = j.Member("number").Integer<int16_t>();
    const JsonPlace stacked = j.Member("stacked");
    // Only tools directly in a set may carry stacked tools. Each stacked tool is read with
    // stackedAllowed false, so a non-empty "stacked" under it is refused.
    if (!stackedAllowed && !stacked.Value().empty()) stacked.Refuse("tools stacked under a stacked tool");
    stacked.ForEachElement([&](const JsonPlace& each) { tool->stacked.push_back(ToolFromJson(tree, each, false)); });
    return tool;
}

// A palette's numbers by their keys, written as whole numbers.
template <class Read>
void NumberedMembers(const JsonPlace& j, Read read) {
    // JSON object keys are text, so each key is parsed back into an int16_t: "-3" reads as -3,
    // while "40000" or "x" is refused.
    j.ForEachMember([&](const std::string& key, const JsonPlace& value) {
        int16_t number = 0;
        if (!JsonPlace::ParseInteger(key, number))
            j.Refuse("the key \"" + key + "\" is no whole number from -32768 to 32767");
        read(number, value);
    });
}

// Adds the menu first, then each item followed by its submenu's ids, depth first, in the order
// ToJson writes them.
void CollectMenuIds(const WsMenu& menu, std::vector<TXString>& ids) {
    ids.push_back(menu.identifier);
    for (const WsItem* item : menu.items) {
        ids.push_back(item->identifier);
        if (item->submenu) CollectMenuIds(*item->submenu, ids);
    }
}

void CollectToolIds(const WsTool& tool, std::vector<TXString>& ids) {
    ids.push_back(tool.identifier);
    for (const WsTool* each : tool.stacked) CollectToolIds(*each, ids);
}

}  // namespace

int32_t WsItem::SetItemText(const TXString& value) {
    // Like every setter here, a closed tree refuses the change and leaves the field as it was.
    if (!tree.open) return kRefused;
    text = value;
    return kDone;
}

int32_t WsItem::SetItemNumber(int16_t value) {
    if (!tree.open) return kRefused;
    number = value;
    return kDone;
}

// The three trailing numbers are accepted but not kept. Chunks go only to an item made for a chunk
// command.
int32_t WsItem::AddItemChunk(const TXString& value, int16_t, int16_t, int16_t) {
    if (!tree.open || !chunkItem) return kRefused;
    chunks.push_back(value);
    return kDone;
}

int32_t WsItem::SetItemSubmenu(WorkspaceMenu* menu) {
    auto* own = static_cast<WsMenu*>(menu);
    if (!tree.open || !own || &own->tree != &tree) return kRefused;
    // A submenu that shows a menu holding this item would show itself.
    for (const WsMenu* menu : tree.allMenus)
        if (std::find(menu->items.begin(), menu->items.end(), this) != menu->items.end() && own->Reaches(menu))
            return kRefused;
    submenu = own;
    return kDone;
}

int32_t WsMenu::SetMenuValue(int32_t v) {
    if (!tree.open) return kRefused;
    value = v;
    return kDone;
}

int32_t WsMenu::SetMenuTitle(const TXString& t) {
    if (!tree.open) return kRefused;
    title = t;
    return kDone;
}

bool WsMenu::Reaches(const WsMenu* menu) const {
    // Searches depth first through the items' submenus. It returns true for the menu itself.
    if (menu == this) return true;
    return std::any_of(items.begin(), items.end(),
                       [menu](const WsItem* item) { return item->submenu && item->submenu->Reaches(menu); });
}

int32_t WsMenu::AddMenuItem(WorkspaceMenuItem* item, bool chunks) {
    auto* own = static_cast<WsItem*>(item);
    // The item must come from this tree and be of the matching kind: a chunk item joins only when
    // `chunks` is true, and a plain item only when it is false.
    if (!tree.open || !own || &own->tree != &tree || own->chunkItem != chunks) return kRefused;
    // An item whose submenu shows this menu would make the menu show itself.
    if (own->submenu && own->submenu->Reaches(this)) return kRefused;
    items.push_back(own);
    return kDone;
}

int32_t WsMenuBar::InsertMenu(WorkspaceMenu* menu, int16_t position) {
    auto* own = static_cast<WsMenu*>(menu);
    if (!tree.open || !own || &own->tree != &tree) return kRefused;
    // A menu already on the bar is refused, so it is never shown twice.
    if (std::find(menus.begin(), menus.end(), own) != menus.end()) return kRefused;
    // Negative or past-the-end positions append. With three menus, position 3 or -1 appends, and
    // position 1 inserts before the second menu.
    if (position < 0 || static_cast<size_t>(position) >= menus.size())
        menus.push_back(own);
    else
        menus.insert(menus.begin() + position, own);
    return kDone;
}

template <class Match>
int32_t WsMenuBar::RemoveMenusWhere(Match match, int16_t& removed) {
    // Zeroed before the open check, so a refused call reports no menus removed.
    removed = 0;
    if (!tree.open) return kRefused;
    // std::remove_if applies the predicate exactly once per menu, so counting inside it gives the
    // number taken out. The menus kept stay in their order.
    const auto kept = std::remove_if(menus.begin(), menus.end(), [&](const WsMenu* menu) {
        const bool matches = match(*menu);
        removed = static_cast<int16_t>(removed + (matches ? 1 : 0));
        return matches;
    });
    menus.erase(kept, menus.end());
    return kDone;
}

int32_t WsMenuBar::RemoveMenus(const TXString& title, int16_t& removed) {
    // Titles compare without case. Identifiers, in the next method, compare exactly.
    return RemoveMenusWhere([&](const WsMenu& menu) { return menu.title.EqualNoCase(title); }, removed);
}

int32_t WsMenuBar::RemoveMenusWithIdentifier(const TXString& identifier, int16_t& removed) {
    return RemoveMenusWhere([&](const WsMenu& menu) { return menu.identifier == identifier; }, removed);
}

void WsTool::SetToolText(const TXString& name) {
    // These two tool setters return nothing, so on a closed tree they change nothing without
    // saying so.
    if (tree.open) text = name;
}

void WsTool::SetToolNumber(int16_t value) {
    if (tree.open) number = value;
}

int32_t WsToolSet::SetToolSetTitle(const TXString& t) {
    if (!tree.open) return kRefused;
    title = t;
    return kDone;
}

int32_t WsToolSet::SetToolSetIcon(const void* image, size_t imageSize, const void* name, size_t nameSize) {
    // Refuses a null or zero-length image. It keeps only the image's byte count and the name's
    // bytes, and a null name gives an empty name.
    if (!tree.open || !image || imageSize == 0) return kRefused;
    iconBytes = imageSize;
    iconName = name ? TXString(std::string(static_cast<const char*>(name), nameSize)) : TXString();
    return kDone;
}

int32_t WsToolSet::AddTool(WorkspaceTool* tool) {
    auto* own = static_cast<WsTool*>(tool);
    if (!tree.open || !own || &own->tree != &tree) return kRefused;
    // A tool already in the set is refused.
    if (std::find(tools.begin(), tools.end(), own) != tools.end()) return kRefused;
    tools.push_back(own);
    return kDone;
}

int32_t WsToolSet::AddSubTool(WorkspaceTool* parent, WorkspaceTool* tool) {
    auto* cell = static_cast<WsTool*>(parent);
    auto* own = static_cast<WsTool*>(tool);
    // Tools stack under a tool of a cell of this set, one level deep.
    if (!tree.open || !cell || !own || cell == own || std::find(tools.begin(), tools.end(), cell) == tools.end() ||
        !own->stacked.empty())
        return kRefused;
    cell->stacked.push_back(own);
    return kDone;
}

int32_t WsPalette::SetPaletteValue(int32_t v) {
    if (!tree.open) return kRefused;
    value = v;
    return kDone;
}

int32_t WsPalette::SetPalettePosition(int16_t h, int16_t v) {
    if (!tree.open) return kRefused;
    horizontal = h;
    vertical = v;
    return kDone;
}

int32_t WsPalette::SetPaletteFlag(RVPaletteFlag which, bool on) {
    if (!tree.open) return kRefused;
    // Flags and numbers are keyed by their enum value as int16_t. ToJson writes these keys as JSON
    // object keys, and NumberedMembers reads them back.
    flags[static_cast<int16_t>(which)] = on;
    return kDone;
}

void WsPalette::SetPaletteTitle(const TXString& t) {
    if (tree.open) title = t;
}

int32_t WsPalette::AddToolSet(WorkspaceToolSet* toolSet) {
    auto* own = static_cast<WsToolSet*>(toolSet);
    if (!tree.open || !own || &own->tree != &tree) return kRefused;
    if (std::find(toolSets.begin(), toolSets.end(), own) != toolSets.end()) return kRefused;
    toolSets.push_back(own);
    return kDone;
}

int32_t WsPalette::SetPaletteNumber(RVPaletteNumber which, int16_t v) {
    if (!tree.open) return kRefused;
    numbers[static_cast<int16_t>(which)] = v;
    return kDone;
}

// ordered_json keeps members in insertion order. Flags and numbers come out of std::map in numeric
// key order, so keys -1, 2 and 10 are written in that order, not in text order.
json WorkspaceTree::ToJson() const {
    json menus = json::array();
    // Only the bar's menus and their submenus are written. A menu made but never inserted is not
    // saved.
    for (const WsMenu* menu : bar.menus) menus.push_back(MenuToJson(*menu));
    json paletteList = json::array();
    for (const WsPalette* palette : palettes) {
        json sets = json::array();
        for (const WsToolSet* set : palette->toolSets) {
            json tools = json::array();
            for (const WsTool* tool : set->tools) tools.push_back(ToolToJson(*tool));
            sets.push_back({{"id", set->identifier.str()},
                            {"title", set->title.str()},
                            {"icon", set->iconName.str()},
                            {"iconBytes", set->iconBytes},
                            {"tools", tools}});
        }
        json flagList = json::object();
        for (const auto& [which, on] : palette->flags) flagList[std::to_string(which)] = on;
        json numberList = json::object();
        for (const auto& [which, v] : palette->numbers) numberList[std::to_string(which)] = v;
        paletteList.push_back({{"id", palette->identifier.str()},
                               {"title", palette->title.str()},
                               {"value", palette->value},
                               {"position", {palette->horizontal, palette->vertical}},
                               {"flags", flagList},
                               {"numbers", numberList},
                               {"toolSets", sets}});
    }
    // FromJson checks this kind string and version 1 before reading anything else.
    return {{"kind", "Rerurevidez stand-in workspace"}, {"version", 1}, {"menus", menus}, {"palettes", paletteList}};
}

std::unique_ptr<WorkspaceTree> WorkspaceTree::FromJson(const json& file) {
    const JsonPlace j(file);
    if (!j.Has("kind") || file["kind"] != "Rerurevidez stand-in workspace")
        throw std::invalid_argument("not a workspace file");
    if (j.Member("version").Integer<int>() != 1) throw std::invalid_argument("unknown workspace file version");
    auto tree = std::make_unique<WorkspaceTree>();
    // Each top-level menu goes onto the bar at depth 0, in file order.
    j.Member("menus").ForEachElement([&](const JsonPlace& m) { tree->bar.menus.push_back(MenuFromJson(*tree, m, 0)); });
    j.Member("palettes").ForEachElement([&](const JsonPlace& p) {
        WsPalette* palette = tree->Make<WsPalette>();
        palette->identifier = Text(p, "id");
        palette->title = Text(p, "title");
        palette->value = p.Member("value").Integer<int32_t>();
        const JsonPlace position = p.Member("position");
        // Exactly two elements are required, so `at` below never passes the two coordinates.
        if (!position.Value().is_array() || position.Value().size() != 2)
            position.Refuse("a position that is not two numbers");
        int16_t* const coordinates[] = {&palette->horizontal, &palette->vertical};
        size_t at = 0;
        position.ForEachElement([&](const JsonPlace& each) { *coordinates[at++] = each.Integer<int16_t>(); });
        NumberedMembers(p.Member("flags"), [&](int16_t key, const JsonPlace& on) { palette->flags[key] = on.Flag(); });
        NumberedMembers(p.Member("numbers"),
                        [&](int16_t key, const JsonPlace& v) { palette->numbers[key] = v.Integer<int16_t>(); });
        p.Member("toolSets").ForEachElement([&](const JsonPlace& s) {
            WsToolSet* set = tree->Make<WsToolSet>();
            set->identifier = Text(s, "id");
            set->title = Text(s, "title");
            set->iconName = Text(s, "icon");
            set->iconBytes = s.Member("iconBytes").Integer<size_t>();
            s.Member("tools").ForEachElement(
                [&](const JsonPlace& t) { set->tools.push_back(ToolFromJson(*tree, t, true)); });
            palette->toolSets.push_back(set);
        });
        tree->palettes.push_back(palette);
    });
    return tree;
}

// Walks in ToJson's order: the bar's menus with their items and submenus, then each palette, its
// tool sets, and their tools with stacked tools. Menus off the bar are skipped, and repeats are
// kept.
std::vector<TXString> WorkspaceTree::Identifiers() const {
    std::vector<TXString> ids;
    for (const WsMenu* menu : bar.menus) CollectMenuIds(*menu, ids);
    for (const WsPalette* palette : palettes) {
        ids.push_back(palette->identifier);
        for (const WsToolSet* set : palette->toolSets) {
            ids.push_back(set->identifier);
            for (const WsTool* tool : set->tools) CollectToolIds(*tool, ids);
        }
    }
    return ids;
}

}  // namespace StandIn
