/*
 * Picks what a pane's field list reads from. This is a placed object's parametric record, or the
 * handle itself when it is a record format, otherwise null.
 */
#include "objects/PaneParameters.h"

#include "rvfc/SDKLayer.h"

namespace Norvaskel {
namespace {

RVHandle ParameterSource(RVHandle object) {
    HostSDK* sdk = gSDK;
    if (!object) return nullptr;
    if (const RVHandle record = sdk->GetParametricRecord(object)) return record;
    return sdk->GetObjectTypeCode(object) == RVObjectType::kRecordFormat ? object : nullptr;
}

}  // namespace

PaneParameters::PaneParameters(RVHandle object) : RVFieldListObj(ParameterSource(object)) {}

}  // namespace Norvaskel
