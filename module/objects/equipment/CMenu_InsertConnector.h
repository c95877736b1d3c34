#pragma once
// Menu command "InsertConnector".
#include <cstdint>

#include "ui/dialogs/MenuCommand.h"

namespace Norvaskel {

// Adds one connector of the chosen kind to the connector group of every
// selected object, as one undo step "Insert Connectors". Items: 1 pipe,
// 2 duct, 3 electrical, 4 cable carrier. Connectors go only into the
// object's group of connectors, never into another first attached object; a
// group the command makes is part of its step, and an object that cannot
// keep one is left as it was.
void InsertConnectors(int32_t item);
using CMenu_InsertConnector =
    MenuCommand<RVGUID::Parse("{E39C16D0-785E-4AB2-B68F-F3C89317FAC9}"), "InsertConnector", 0, InsertConnectors>;

}  // namespace Norvaskel
