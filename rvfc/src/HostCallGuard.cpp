#include "rvfc/HostCallGuard.h"

#include "HostSDK.h"
#include "rvfc/SDKLayer.h"

namespace RVFC {

void ShowHostCallFailure(const char* reason) noexcept {
    try {
        if (HostSDK* sdk = gSDK)
            sdk->ShowErrorAlert(TXString::LoadLocalized("Global", "Alert_HostCallFailed"), TXString(reason));
    } catch (...) {
        // Nothing more can be said: the host must not see the exception.
    }
}

}  // namespace RVFC
