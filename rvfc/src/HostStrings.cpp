#include "rvfc/HostStrings.h"

#include "rvfc/SDKLayer.h"

namespace RVFC {

TXString LoadHostString(const TXString& path, const TXString& key) {
    constexpr int16_t kStringTableKind = 2;
    TXString out;
    if (HostSDK* sdk = gSDK) sdk->GetResourceString(out, path, key, kStringTableKind);
    return out;
}

}  // namespace RVFC
