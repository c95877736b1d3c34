#pragma once
// Menu command "NK_WorksheetManager": item 1 exports worksheets to workbooks,
// item 2 imports edited values back.
#include <cstdint>

#include "ui/dialogs/MenuCommand.h"

namespace Norvaskel {

void ExchangeWorksheets(int32_t item);
using CMenu_WorksheetManager =
    MenuCommand<RVGUID::Parse("{560A82EF-8C62-401D-9399-304C1B0E2C11}"), "NK_WorksheetManager", 0, ExchangeWorksheets>;

}  // namespace Norvaskel
