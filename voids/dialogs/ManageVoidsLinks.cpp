#include "voids/dialogs/ManageVoidsLinks.h"

#include "rvfc/SDKLayer.h"

namespace Norvaskel {
namespace {

// The part behind the button is not joined in yet: say so rather than
// seeming to do something.
void TellNotAvailable() {
    gSDK->ShowInformationAlert(TXString::LoadLocalized("ProvisionForVoids", "Alert_NotAvailable"), TXString(), 0, {},
                               {}, {});
}

}  // namespace

bool RunDocumentVoidSettings() {
    TellNotAvailable();
    return false;
}

bool RunVoidComments(RVHandle /*voidObject*/) {
    TellNotAvailable();
    return false;
}

void ExportVoidExchangeFile(const std::vector<VoidProperties>& /*voids*/) { TellNotAvailable(); }

bool ImportVoidExchangeFile() {
    TellNotAvailable();
    return false;
}

void FitViewToObject(RVHandle /*object*/) {}

}  // namespace Norvaskel
