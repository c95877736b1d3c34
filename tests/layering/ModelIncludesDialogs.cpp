// Built only by the layering test, which expects it to fail at the dialog's
// header: a model file sees its own layer and those below, not the dialogs.
#include "core/host/UndoScope.h"
#include "dialogs/settings/CMepSettingsDialog.h"
#include "model/components/RVMEPComponentObj.h"
#include "settings/DuctSettings.h"
