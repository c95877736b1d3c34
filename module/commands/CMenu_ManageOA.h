#pragma once
// Menu command "ManageOperationArea": edits the operating areas of the first
// selected object in the operating-area list and gives the result to every
// other selected object that can hold operating areas, in one undo step.
//
// Objects that can hold operating areas are parametric objects whose type has
// "ShowOperatingareas". The dialog's write and the copies share the one step;
// a first object left without areas gives nothing to copy.
#include <cstdint>

#include "ui/dialogs/MenuCommand.h"

namespace Norvaskel {

void ManageOperatingAreas(int32_t item);
using CMenu_ManageOA = MenuCommand<RVGUID::Parse("{3697CAAA-2FE2-4977-8EB2-CD0E17CBC6B0}"), "ManageOperationArea", 0,
                                   ManageOperatingAreas>;

}  // namespace Norvaskel
