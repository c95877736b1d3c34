#pragma once
// The menu commands: an extension that makes the command's event sink on the
// host's first request, and a sink that hands the chosen item to a function.
// A command is `MenuCommand` with its own GUID, universal name and version.
#include <cstdint>

#include "rvfc/RVExtension.h"
#include "rvfc/RVMenuEventSink.h"

namespace Norvaskel {

template <class EventSink>
class MenuCommand : public RVFC::RVExtensionMenu {
public:
    MenuCommand(HostCallback* callback, const char* universalName, int32_t version)
        : RVExtensionMenu(callback, universalName, version) {}

protected:
    RVFC::RVMenu_EventSink* CreateEventSink(HostCallback* context) override { return new EventSink(context); }
};

// The sink of a command whose work is `execute(item)`.
template <void (*execute)(int32_t item)>
class MenuCommand_EventSink final : public RVFC::RVMenu_EventSink {
public:
    using RVMenu_EventSink::RVMenu_EventSink;

    void OnExecute(int32_t item) override { execute(item); }
};

// Runs `Dialog`, whichever item was chosen. Everything the dialog does
// happens while it runs; its answer tells the command nothing more.
template <class Dialog>
void RunDialog(int32_t /*item*/) {
    Dialog dialog;
    dialog.RunDialog({});
}

}  // namespace Norvaskel
