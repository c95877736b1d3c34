#include "objects/symbols/CMenu_ReplaceSymbol.h"

#include "core/host/StandardAlerts.h"
#include "objects/symbols/CReplaceSymbolDialog.h"
#include "rvfc/SDKLayer.h"

namespace Norvaskel {

void CMenu_ReplaceSymbol_EventSink::OnExecute(int32_t /*chunk*/) {
    if (!gSDK->GetFirstSelectedObject()) {
        ShowNoObjectsSelectedAlert();
        return;
    }
    CReplaceSymbolDialog dialog;
    dialog.RunDialog({});
}

}  // namespace Norvaskel
