#pragma once
// Menu command "tz_ManageInsulation": adds or removes insulation or lining on
// the selected components and placeholders of the first selected one's
// discipline, in one undo step.
//
// A cancelled insulation choice discards the step.
#include <cstdint>

#include "ui/dialogs/MenuCommand.h"

namespace Norvaskel {

// Items 1 to 4: add insulation, add lining, remove insulation, remove lining.
void ManageInsulation(int32_t item);
using CMenu_ManageInsulation =
    MenuCommand<RVGUID::Parse("{10AF9D73-5927-485F-AFA8-7861374D9B8B}"), "tz_ManageInsulation", 0, ManageInsulation>;

}  // namespace Norvaskel
