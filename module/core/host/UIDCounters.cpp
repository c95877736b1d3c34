#include "core/host/UIDCounters.h"

#include "core/host/RecordOperations.h"
#include "rvfc/RVRecordFormatObj.h"
#include "rvfc/SDKLayer.h"

namespace Norvaskel {

using RVFC::RVObjects::RVParametricObj;
using RVFC::RVObjects::RVRecordFormatObj;

RVHandle GetOrCreateUIDCounterFormat(const TXString& name) {
    HostSDK* sdk = gSDK;
    if (name.IsEmpty()) return nullptr;
    if (const RVHandle existing = sdk->FindObjectByName(name))
        return sdk->GetObjectTypeCode(existing) == RVObjectType::kRecordFormat ? existing : nullptr;
    // Made outside the caller's step: undoing the step that first counted
    // must not take the counter, or its numbers would be given again.
    RVRecordFormatObj format = RVRecordFormatObj::CreateLasting(name);
    if (!format || format.AddIntField("UIDCounter", 0) < 0) return nullptr;
    sdk->SetObjectPropertyByCode(format.GetHandle(), RVPropertyCode::kShownInFormatLists, false);
    return format.GetHandle();
}

int32_t NextUID(const TXString& counterName) {
    RVRecordFormatObj counter(GetOrCreateUIDCounterFormat(counterName));
    // A format without a first field cannot count: handing out the same
    // number again would give two objects one identifier.
    if (!counter || counter.GetFieldCount() == 0) return -1;
    const int32_t next = counter.GetFieldInt(0) + 1;
    if (!counter.SetFieldInt(0, next)) return -1;
    return next;
}

int32_t AssignUIDIfUnset(RVParametricObj object, const TXString& counterName, const RVFC::RVParam<int32_t>& param) {
    if (!object || !object.Has(param)) return -1;
    if (object.Get(param) == -1 && !object.Set(param, NextUID(counterName))) return -1;
    return object.Get(param);
}

}  // namespace Norvaskel
