#include "core/host/ObjectNames.h"

#include <uuid/uuid.h>

#include "InternalIndexInterface.h"
#include "rvfc/RVCOMPtr.h"
#include "rvfc/SDKLayer.h"

namespace Norvaskel {

TXString NewObjectUUIDName() {
    uuid_t id;
    uuid_generate_time(id);
    char text[37];
    uuid_unparse_upper(id, text);
    return TXString("{") + text + "}";
}

TXString EnsureObjectNameReport(RVHandle object, bool& named) {
    HostSDK* sdk = gSDK;
    if (!object) return {};
    TXString name = sdk->GetObjectName(object);
    if (!name.IsEmpty()) return name;
    TXString given = NewObjectUUIDName();
    // A refused name is no name: callers store what they get to find the
    // object again.
    if (!sdk->SetObjectName(object, given)) return {};
    named = true;
    return given;
}

TXString EnsureObjectName(RVHandle object) {
    bool named = false;
    return EnsureObjectNameReport(object, named);
}

int32_t GetObjectInternalIndex(RVHandle object) {
    RVFC::RVCOMPtr<InternalIndexInterface> indices(InternalIndexInterface::kID);
    return indices && object ? indices->GetInternalIndex(object) : 0;
}

}  // namespace Norvaskel
