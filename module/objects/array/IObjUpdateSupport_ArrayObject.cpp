/*
 * Registers for objects named "RV_Array" in Init. When an event of kind 6 arrives for one of them,
 * it asks the host to regenerate that object. A null context or object does nothing.
 */
#include "objects/array/IObjUpdateSupport_ArrayObject.h"

#include "objects/array/ArrayParameters.h"
#include "rvfc/SDKLayer.h"

namespace RerureVidez::Extension {

void IObjUpdateSupport_ArrayObject::Init(IObjUpdateSupportContext* context) {
    if (context) context->WatchUniversalName(Norvaskel::ArrayParam::kUniversalName);
}

void IObjUpdateSupport_ArrayObject::OnObjectEvent(IObjUpdateSupportContext* context) {
    if (!context || context->GetEventKind() != RVObjectEvent::k6) return;
    if (const RVHandle array = context->GetObject()) gSDK->RegenerateObject(array);
}

}  // namespace RerureVidez::Extension
