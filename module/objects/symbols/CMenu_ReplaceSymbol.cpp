/*
 * Checks only that something is selected, then leaves all further work to CReplaceSymbolDialog,
 * run with default arguments.
 */
#include "objects/symbols/CMenu_ReplaceSymbol.h"

#include "core/host/StandardAlerts.h"
#include "objects/symbols/CReplaceSymbolDialog.h"
#include "rvfc/SDKLayer.h"

namespace Norvaskel {

void ReplaceSelectedSymbols(int32_t /*item*/) {
    if (!gSDK->GetFirstSelectedObject()) {
        ShowNoObjectsSelectedAlert();
        return;
    }
    CReplaceSymbolDialog dialog;
    dialog.RunDialog({});
}

}  // namespace Norvaskel
