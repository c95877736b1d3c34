/*
 * Each function builds and runs a dialog on the stack or calls an exchange or view helper,
 * reducing the outcome to a bool or an error alert.
 */
#include "voids/dialogs/ManageVoidsLinks.h"

#include "rvfc/SDKLayer.h"
#include "voids/HostMenuCommands.h"
#include "voids/VoidExchange.h"
#include "voids/dialogs/CMEPSettingsDialog_ManageVoidComments.h"
#include "voids/dialogs/CMEPSettingsDialog_ManageVoidSettings.h"

namespace Norvaskel {

bool RunDocumentVoidSettings() {
    RVFC::RVUI::CMEPSettingsDialog_ManageVoidSettings dialog(nullptr);
    // A null object makes the dialog edit the document's settings; only OK counts as true.
    return dialog.RunDialog({}) == RVDialogEvent::kOK;
}

bool RunVoidComments(RVHandle voidObject) {
    RVFC::RVUI::CMEPSettingsDialog_ManageVoidComments dialog(voidObject);
    return dialog.RunDialog({}) == RVDialogEvent::kOK;
}

void ExportVoidExchangeFile(const std::vector<VoidProperties>& voids) {
    // Export works on a copy, so the caller's vector is unchanged whatever ExportVoids does to its
    // list.
    std::vector<VoidProperties> listed = voids;
    TXString refused;
    // A failure with an empty reason shows no alert.
    if (!ExportVoids(listed, refused) && !refused.IsEmpty())
        gSDK->ShowErrorAlert(TXString::LoadLocalized("ProvisionForVoids", "Alert_VoidExportRefused"), refused);
}

bool ImportVoidExchangeFile() {
    const VoidImportSummary summary = ImportVoids();
    // The reason is shown even when voids were read; the result comes from readVoids alone.
    if (!summary.refused.IsEmpty())
        gSDK->ShowErrorAlert(TXString::LoadLocalized("ProvisionForVoids", "Alert_VoidImportRefused"), summary.refused);
    return summary.readVoids;
}

void FitViewToObject(RVHandle object) {
    // A null object does nothing.
    if (object) RunFitToObjects({object}, false);
}

}  // namespace Norvaskel
