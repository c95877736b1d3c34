#pragma once
// Menu command "NK_SelectSimilar": narrows the selection to the objects of
// the drawing that are like the first selected one: of its plug-in object
// type (or host type) and of its plug-in style, or like it without one.
#include <cstdint>

#include "ui/dialogs/MenuCommand.h"

namespace Norvaskel {

// Gathers the candidates with the host traversal `traversal`, as given, and
// selects those that match the first selected object, in one undo step.
void SelectSimilarObjects(int16_t traversal);

// Item 1 looks at the whole drawing, item 2 at the active layer.
void SelectSimilarByItem(int32_t item);
using CMenu_SelectSimilar =
    MenuCommand<RVGUID::Parse("{7E6BF3B1-5AC4-4C60-A88C-8C4394EEAD40}"), "NK_SelectSimilar", 0, SelectSimilarByItem>;

}  // namespace Norvaskel
