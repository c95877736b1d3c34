#pragma once
// What a parametric object's sink adds to the context menu the user opens on
// one of its objects; the host sends the chosen item's id back to the sink.
#include <cstdint>

#include "TXString.h"

class IContextMenuBuilder {
public:
    // Adds an item with that text; the id the host will send when it is chosen.
    virtual int16_t AddItem(const TXString& text) = 0;
    // Separates the items added before from those added after.
    virtual void AddSeparator() = 0;

protected:
    ~IContextMenuBuilder() = default;
};

struct RVContextMenuEvent {
    int16_t itemId = -1;
};
