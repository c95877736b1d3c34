#pragma once
// The menu commands. A command is `MenuCommand` with its own GUID, universal
// name and version and the function that does its work on the chosen item; a
// command whose sink holds state or offers more is `MenuCommandWithSink` with
// its own sink. The extension makes the sink on the host's first request.
#include <cstdint>

#include "core/host/UniversalName.h"
#include "rvfc/RVExtension.h"
#include "rvfc/RVMenuEventSink.h"

namespace Norvaskel {

template <RVGUID id, UniversalName universalName, int32_t version, class EventSink>
class MenuCommandWithSink : public RVFC::RVExtensionMenu {
public:
    static constexpr RVGUID kID = id;
    using Sink = EventSink;

    explicit MenuCommandWithSink(HostCallback* callback) : RVExtensionMenu(callback, universalName.text, version) {}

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

template <RVGUID id, UniversalName universalName, int32_t version, void (*execute)(int32_t item)>
using MenuCommand = MenuCommandWithSink<id, universalName, version, MenuCommand_EventSink<execute>>;

// Runs `Dialog`, whichever item was chosen. Everything the dialog does
// happens while it runs; its answer tells the command nothing more.
template <class Dialog>
void RunDialog(int32_t /*item*/) {
    Dialog dialog;
    dialog.RunDialog({});
}

// Does `work`, whichever item was chosen; what it answers, if anything, is
// for its other callers (a script routine), not for the menu.
template <auto work>
void ForAnyItem(int32_t /*item*/) {
    (void)work();
}

}  // namespace Norvaskel
