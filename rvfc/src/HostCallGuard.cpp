#include "rvfc/HostCallGuard.h"

#include <cstring>

#include "HostSDK.h"
#include "rvfc/SDKLayer.h"

namespace RVFC {
namespace {

void ShowFailure(const TXString& advice) {
    if (HostSDK* sdk = gSDK) sdk->ShowErrorAlert(TXString::LoadLocalized("Global", "Alert_HostCallFailed"), advice);
}

}  // namespace

void ShowHostCallFailure(const char* reason) noexcept {
    try {
        ShowFailure(TXString(reason));
    } catch (...) {
        // Nothing more can be said: the host must not see the exception.
    }
}

void ShowInvariantBroken(const InvariantBroken& broken) noexcept {
    try {
        // The file by its name: where the library was built says nothing to
        // the user.
        const char* slash = std::strrchr(broken.File(), '/');
        const TXString check = TXString(slash ? slash + 1 : broken.File()) + " " +
                               TXString::FromInteger(broken.Line()) + ": " + broken.Condition();
        ShowFailure(TXString::LoadLocalized("Global", "Alert_InvariantBroken_Advice") + "\n\n" + check);
    } catch (...) {
        // As above.
    }
}

}  // namespace RVFC
