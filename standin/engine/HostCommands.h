#pragma once
// The host's own menu commands, run by name (MenuCommandsInterface.h), and the log
// of every command run by name: tests read which command ran on which
// objects and what it did.
//
// "Clip Surface" takes the selection: exactly one slab surface (Slabs.h) and
// one or more closed 2D objects outside any surface. Each of these moves into
// the surface as a clip, keeping its placement, which the slab reads in its
// own coordinates; the slab is drawn again with the clips cut out. The
// objects it moves and the slab are recorded in the open undo event first.
// Any other selection changes nothing, and the log says why.
//
// "Fit To Objects" makes the active layer's window show the plan box of the
// selected objects, a tenth of its size added on every side, at least a
// metre wide and high; with nothing selected it changes nothing.
//
// A name the host has no command of runs the modules' registered command of
// that universal name (MenuHost), its first item.
#include <string>
#include <vector>

#include "Document.h"
#include "MenuCommandsInterface.h"
#include "TXString.h"

class HostSDK;

namespace StandIn {

class CurrentDocument;
struct LayerViews;
class MenuHost;

class HostCommands {
public:
    HostCommands(CurrentDocument& current, LayerViews& views, HostSDK& sdk, MenuHost& menus)
        : m_current(current), m_views(views), m_sdk(sdk), m_menus(menus) {}

    struct Run {
        TXString name;
        // The internal indexes of the objects it acted on: the surface, then
        // the clips; the objects fitted.
        std::vector<int32_t> objects;
        bool done = false;  // it changed the document or the view
        std::string note;   // why it did nothing, or what it did
    };

    // Runs the command; false for a name the host knows no command of.
    bool RunByName(const TXString& name);
    const std::vector<Run>& Log() const { return m_log; }
    void ClearLog() { m_log.clear(); }

private:
    Run ClipSurface();
    Run FitToObjects();
    // The selected objects, in slot order.
    std::vector<ObjectId> Selection() const;

    CurrentDocument& m_current;
    LayerViews& m_views;
    HostSDK& m_sdk;
    MenuHost& m_menus;
    std::vector<Run> m_log;
};

// The host's MenuCommandsInterface: the engine's HostCommands.
class HostMenuCommands final : public RVCOMImpl<MenuCommandsInterface> {
public:
    explicit HostMenuCommands(HostCommands& commands) : m_commands(commands) {}
    bool RunMenuCommandByName(const TXString& name, int16_t) override { return m_commands.RunByName(name); }

private:
    HostCommands& m_commands;
};

}  // namespace StandIn
