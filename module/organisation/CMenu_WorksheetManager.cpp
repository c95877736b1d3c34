/*
 * Picks export or import by item number, each on its own fresh cWorksheetManager; other item
 * numbers do nothing.
 */
#include "organisation/CMenu_WorksheetManager.h"

#include "organisation/worksheets/cWorksheetManager.h"

namespace Norvaskel {

void ExchangeWorksheets(int32_t item) {
    if (item == 1) {
        cWorksheetManager manager;
        manager.ExportWorksheets();
    } else if (item == 2) {
        cWorksheetManager manager;
        manager.ImportWorksheets();
    }
}

}  // namespace Norvaskel
