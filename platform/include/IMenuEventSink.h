#pragma once
// The object through which the host runs a module's menu command.
#include <cstdint>

#include "IEventSink.h"

class IMenuEventSink : public IEventSink {
public:
    // The command was chosen; `chunk` is the menu item, 1 for the first of
    // the menu definition (1 for a command with a single item).
    virtual void OnExecute(int32_t chunk) = 0;
};
