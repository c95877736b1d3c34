#pragma once
// Menu command "NK_WorksheetManager": item 1 exports worksheets to workbooks,
// item 2 imports edited values back.
#include <cstdint>

#include "ui/dialogs/MenuCommand.h"

namespace Norvaskel {

void ExchangeWorksheets(int32_t item);
using CMenu_WorksheetManager_EventSink = MenuCommand_EventSink<ExchangeWorksheets>;

class CMenu_WorksheetManager : public MenuCommand<CMenu_WorksheetManager_EventSink> {
public:
    static constexpr RVGUID kID = RVGUID::Parse("{560A82EF-8C62-401D-9399-304C1B0E2C11}");

    explicit CMenu_WorksheetManager(HostCallback* callback) : MenuCommand(callback, "NK_WorksheetManager", 0) {}
};

}  // namespace Norvaskel
