#pragma once
// The context menu the user opens on an object: the host selects the object
// as the right click does, and the sink of its type adds its items; choosing
// one sends the item's id back to that sink. The host opens no undo step for
// the command: a command that changes the document opens its own.
//
// Items selects the object alone, unless it is selected already, and has its
// type's sink add its items (OnContextMenuInit, IContextMenuBuilder); Choose
// sends the item's id (OnContextMenuCommand).
#include <vector>

#include "ObjectData.h"
#include "TXString.h"

namespace StandIn {

class CurrentDocument;
class ParametricHost;

class ContextMenuHost {
public:
    ContextMenuHost(CurrentDocument& current, ParametricHost& parametrics)
        : m_current(current), m_parametrics(parametrics) {}

    // The texts of the items the object's sink adds, in order; empty for an
    // object of no declared type.
    std::vector<TXString> Items(ObjectId object);
    // Opens the menu and chooses the first item of that text; false when
    // there is none.
    bool Choose(ObjectId object, const TXString& text);
    // How often a sink separated its items while the last menu was built.
    int32_t Separators() const { return m_separators; }

private:
    struct Item {
        int16_t id = 0;
        TXString text;
    };
    std::vector<Item> Build(ObjectId object);

    CurrentDocument& m_current;
    ParametricHost& m_parametrics;
    int32_t m_separators = 0;
};

}  // namespace StandIn
