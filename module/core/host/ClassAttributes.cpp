/*
 * Copies the pen and fill attributes of one object's class onto another object.
 */
#include "core/host/ClassAttributes.h"

#include "rvfc/SDKLayer.h"

namespace Norvaskel {

void ApplyClassAttributes(RVHandle source, RVHandle target, bool flagA, bool flagB) {
    HostSDK* sdk = gSDK;
    if (!source || !target) return;
    RVClassAttributes attributes;
    // Both groups come from this one record, so when the class cannot be read neither group
    // changes.
    if (!sdk->GetClassFillAttributes(sdk->GetObjectClassId(source), attributes)) return;
    sdk->SetObjectFillAttributes(target, attributes, flagB);
    sdk->SetObjectPenAttributes(target, attributes, flagA);
}

}  // namespace Norvaskel
