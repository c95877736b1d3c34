#include "voids/dialogs/ManageVoidsLinks.h"

#include "rvfc/SDKLayer.h"
#include "voids/CMEPSettingsDialog_ManageVoidSettings.h"
#include "voids/VoidExchange.h"
#include "voids/dialogs/CMEPSettingsDialog_ManageVoidComments.h"

namespace Norvaskel {

bool RunDocumentVoidSettings() {
    RVFC::RVUI::CMEPSettingsDialog_ManageVoidSettings dialog(nullptr);
    return dialog.RunDialog({}) == RVDialogEvent::kOK;
}

bool RunVoidComments(RVHandle voidObject) {
    RVFC::RVUI::CMEPSettingsDialog_ManageVoidComments dialog(voidObject);
    return dialog.RunDialog({}) == RVDialogEvent::kOK;
}

void ExportVoidExchangeFile(const std::vector<VoidProperties>& voids) {
    std::vector<VoidProperties> listed = voids;
    ExportVoids(listed);
}

bool ImportVoidExchangeFile() { return ImportVoids().readVoids; }

void FitViewToObject(RVHandle object) {
    RVBox3D box;
    if (!object || !gSDK->GetObjectBounds3D(object, box) || box.IsEmpty()) return;
    gSDK->CenterViewOn({(box.min.x + box.max.x) / 2, (box.min.y + box.max.y) / 2});
}

}  // namespace Norvaskel
