#include "core/host/ObjectNames.h"

#include <uuid/uuid.h>

#include "InternalIndexInterface.h"
#include "core/host/ObjectCollector.h"
#include "core/kinds/Annotation.h"
#include "core/records/SharedParams.h"
#include "rvfc/RVCOMPtr.h"
#include "rvfc/RVParametricObj.h"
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

namespace {

bool IsLabelOf(RVHandle object, const TXString& objectName) {
    if (!object || gSDK->GetObjectTypeCode(object) != RVObjectType::kParametric) return false;
    const RVFC::RVObjects::RVParametricObj label(object);
    return label.GetFormatName().EqualNoCase(Kinds::MEPLabel::kName) && label.Get(SharedParam::kOnID) == objectName;
}

}  // namespace

RVHandle FindCompanionLabel(const TXString& objectName) {
    if (objectName.IsEmpty()) return nullptr;
    const RVHandle named = gSDK->FindObjectByName(objectName + "LABEL");
    if (IsLabelOf(named, objectName)) return named;
    // The name was free: there is no label. Held by another object, the
    // label stood unnamed beside it; it is found by what it labels.
    if (!named) return nullptr;
    ObjectHandleList labels;
    ObjectCollector().CollectByTypeAndName(labels, RVTraversal::kAllDrawing, RVObjectType::kParametric,
                                           Kinds::MEPLabel::kName);
    for (RVHandle label : labels)
        if (IsLabelOf(label, objectName)) return label;
    return nullptr;
}

}  // namespace Norvaskel
