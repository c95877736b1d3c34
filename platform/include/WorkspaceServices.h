#pragma once
// The host's workspace services: a workspace is the user's arrangement of
// menus (in the menu bar, with items, chunk items, separators and submenus)
// and tool palettes (with tool sets of tools, tools stacked under tools),
// kept in a workspace file the host finds by its bare name.
//
// WorkspaceEditService opens one workspace file for editing, hands out the
// objects of the open workspace (the menu bar, and new menus, items, tools,
// tool sets and palettes), saves it under a new name and closes it. The
// objects belong to the service: they stay valid while the service is held,
// and do nothing (answering 1) once the file is closed. WorkspaceIdService
// gives identifiers: the standard one of a command or tool the host knows,
// or a fresh one. A tool set's icon is loaded through the host's image
// interface (ImageInterface.h). Every operation answers 0 on success.
#include <cstddef>
#include <cstdint>

#include "RVCOM.h"
#include "TXString.h"

// The screen the host runs on, in pixels.
struct RVScreenRect {
    int16_t top = 0;
    int16_t left = 0;
    int16_t bottom = 0;
    int16_t right = 0;
};

// The kinds of identifier.
namespace RVWorkspaceKind {
constexpr int16_t kMenuItem = 0;
constexpr int16_t kChunkMenuItem = 1;
constexpr int16_t kMenu = 2;
constexpr int16_t kTool = 3;
constexpr int16_t kToolSet = 4;
constexpr int16_t kPalette = 5;
}  // namespace RVWorkspaceKind

// The identifier of a separator item; its text "-" escaped.
inline constexpr const char* kWorkspaceSeparatorIdentifier = "com.rerurevidez.workspace.item.%2D";
// A workspace file's extension.
inline constexpr const char* kWorkspaceFileExtension = ".rvw";

// The palette settings whose meaning the host keeps to itself, by the number
// of their operation.
enum class RVPaletteFlag : int16_t { k3 = 3, k4 = 4, k11 = 11, k12 = 12 };
enum class RVPaletteNumber : int16_t { k7 = 7, k8 = 8, k9 = 9, k10 = 10 };

class WorkspaceMenu;

class WorkspaceMenuItem {
public:
    virtual int32_t SetItemText(const TXString& text) = 0;
    virtual int32_t SetItemNumber(int16_t number) = 0;
    virtual int32_t AddItemChunk(const TXString& text, int16_t a, int16_t b, int16_t c) = 0;
    virtual int32_t SetItemSubmenu(WorkspaceMenu* menu) = 0;

protected:
    ~WorkspaceMenuItem() = default;
};

class WorkspaceMenu {
public:
    virtual int32_t SetMenuValue(int32_t value) = 0;
    virtual int32_t SetMenuTitle(const TXString& title) = 0;
    // `chunks`: an item of a command with chunks.
    virtual int32_t AddMenuItem(WorkspaceMenuItem* item, bool chunks) = 0;

protected:
    ~WorkspaceMenu() = default;
};

class WorkspaceMenuBar {
public:
    // -1: at the end.
    virtual int32_t InsertMenu(WorkspaceMenu* menu, int16_t position) = 0;
    // Takes every menu of that title (without regard to case) out of the bar.
    virtual int32_t RemoveMenus(const TXString& title, int16_t& removed) = 0;
    // Takes the menus made under that identifier (exactly) out of the bar;
    // `removed` counts them.
    virtual int32_t RemoveMenusWithIdentifier(const TXString& identifier, int16_t& removed) = 0;

protected:
    ~WorkspaceMenuBar() = default;
};

class WorkspaceTool {
public:
    virtual void SetToolText(const TXString& universalName) = 0;
    virtual void SetToolNumber(int16_t number) = 0;

protected:
    ~WorkspaceTool() = default;
};

class WorkspaceToolSet {
public:
    virtual int32_t SetToolSetTitle(const TXString& title) = 0;
    virtual int32_t SetToolSetIcon(const void* image, size_t imageSize, const void* name, size_t nameSize) = 0;
    virtual int32_t AddTool(WorkspaceTool* tool) = 0;
    virtual int32_t AddSubTool(WorkspaceTool* parent, WorkspaceTool* tool) = 0;

protected:
    ~WorkspaceToolSet() = default;
};

class WorkspacePalette {
public:
    virtual int32_t SetPaletteValue(int32_t value) = 0;  // operation 1
    virtual int32_t SetPalettePosition(int16_t horizontal, int16_t vertical) = 0;
    virtual int32_t SetPaletteFlag(RVPaletteFlag which, bool on) = 0;
    virtual void SetPaletteTitle(const TXString& title) = 0;
    virtual int32_t AddToolSet(WorkspaceToolSet* toolSet) = 0;
    virtual int32_t SetPaletteNumber(RVPaletteNumber which, int16_t value) = 0;

protected:
    ~WorkspacePalette() = default;
};

class WorkspaceIdService : public IRVUnknown {
public:
    static constexpr RVGUID kID = RVGUID::Parse("{BD71F2D6-8C66-4D21-A613-3A92D7529945}");
    // The standard identifier of the command (kinds 0, 1) or tool (kind 3)
    // of that universal name; non-zero for one the host does not know.
    virtual int32_t ItemIdentifierFor(int16_t kind, const TXString& universalName, TXString& identifier) = 0;
    // A fresh identifier, never given before.
    virtual int32_t NewItemIdentifier(int16_t kind, TXString& identifier) = 0;
};

class WorkspaceEditService : public IRVUnknown {
public:
    static constexpr RVGUID kID = RVGUID::Parse("{E0574BF4-85C8-4782-8F4B-58F7E8A0B2C0}");
    virtual int32_t OpenWorkspaceFile(const TXString& fileName, int16_t flag) = 0;
    virtual int32_t CloseWorkspaceFile() = 0;
    // Writes the open workspace to a new file of that name.
    virtual int32_t SaveWorkspaceFileAs(const TXString& fileName) = 0;
    virtual int32_t GetMenuBar(WorkspaceMenuBar*& bar) = 0;
    virtual int32_t NewMenuItem(const TXString& identifier, WorkspaceMenuItem*& item) = 0;
    virtual int32_t NewChunkMenuItem(const TXString& identifier, int16_t flag, WorkspaceMenuItem*& item) = 0;
    virtual int32_t NewMenu(const TXString& identifier, WorkspaceMenu*& menu) = 0;
    virtual int32_t NewTool(const TXString& identifier, WorkspaceTool*& tool) = 0;
    virtual int32_t NewToolSet(const TXString& identifier, WorkspaceToolSet*& toolSet) = 0;
    // A new palette of the open workspace.
    virtual int32_t NewPalette(const TXString& identifier, WorkspacePalette*& palette) = 0;
    // Whether the host has an item of a command under that identifier.
    virtual int32_t FindMenuItem(const TXString& identifier, WorkspaceMenuItem*& item) = 0;
    virtual int32_t FindChunkMenuItem(const TXString& identifier, WorkspaceMenuItem*& item) = 0;
    // Takes every palette of that title (without regard to case) out of the
    // open workspace.
    virtual int32_t RemovePalettes(const TXString& title, int16_t& removed) = 0;
    // The user's current workspace, by its name without extension.
    virtual int32_t GetCurrentWorkspaceName(TXString& name) = 0;
    // Non-zero when no workspace file has that name.
    virtual int32_t SetCurrentWorkspace(const TXString& name) = 0;
    virtual int32_t GetScreenRect(RVScreenRect& rect) = 0;
    // Takes the palettes made under that identifier (exactly) out of the open
    // workspace; `removed` counts them.
    virtual int32_t RemovePalettesWithIdentifier(const TXString& identifier, int16_t& removed) = 0;
};
