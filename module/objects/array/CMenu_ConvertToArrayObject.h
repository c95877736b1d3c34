#pragma once
// Menu command "ConvertToArrayObject": the selected objects that are not
// arrays become the members of a new array object standing at the plan
// location of the first of them, each moved to x = y = 0 of the array's
// profile group (keeping its height and rotation), and the array makes its
// copies. The whole conversion, the array's first copies included, is one
// undo step "Convert to array".
#include "ui/dialogs/MenuCommand.h"

namespace Norvaskel {

// The command's work; also run by the script routine. Nothing selected: the
// no-objects alert. Only arrays selected: nothing happens.
void ConvertSelectionToArrayObject();

using CMenu_ConvertToArrayObject = MenuCommand<RVGUID::Parse("{54280850-E827-459D-B3A9-F8E19C947FD3}"),
                                               "ConvertToArrayObject", 1, ForAnyItem<ConvertSelectionToArrayObject>>;

}  // namespace Norvaskel
