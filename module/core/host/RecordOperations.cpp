/*
 * Shared helpers for record formats and records, all working through the host SDK. Formats are
 * found by name across every object kind, so a name held by something else blocks both finding and
 * creating a format. New formats are recorded with the host's current undo step. Listing walks the
 * document's resource list, and UnhideAllRecords reuses that list to switch property 900 back on.
 * Copying matches fields by name and by the value class of the source field.
 */
#include "core/host/RecordOperations.h"

#include <optional>

#include "core/host/UndoScope.h"
#include "core/records/FieldValueClass.h"
#include "rvfc/RVParametricObj.h"
#include "rvfc/RVRecordFormatObj.h"
#include "rvfc/SDKLayer.h"

namespace Norvaskel {

using RVFC::RVObjects::RVObject;
using RVFC::RVObjects::RVRecordFormatObj;
using RVFC::RVObjects::RVRecordObj;

RVHandle GetOrCreateEmptyRecordFormat(uint8_t& created, const TXString& name, bool listed) {
    HostSDK* sdk = gSDK;
    if (name.IsEmpty()) return nullptr;
    // Names are shared by every kind: an object of another kind holding it
    // is no format, and none can be made under its name.
    if (const RVHandle existing = sdk->FindObjectByName(name))
        return sdk->GetObjectTypeCode(existing) == RVObjectType::kRecordFormat ? existing : nullptr;
    // Set before Create is tried, so it is 1 even when creation then fails; on the other paths the
    // caller's value stays as it was.
    created = 1;
    const RVRecordFormatObj format = RVRecordFormatObj::Create(name);
    if (!format) return nullptr;
    UndoScope().RecordNewObject(format.GetHandle());
    sdk->SetObjectPropertyByCode(format.GetHandle(), RVPropertyCode::kShownInFormatLists, listed);
    return format.GetHandle();
}

RVHandle EnsureRecordFormat(const TXString& name, bool listed) {
    uint8_t created = 0;
    // The created flag is dropped here; a caller that needs it uses GetOrCreateEmptyRecordFormat.
    return GetOrCreateEmptyRecordFormat(created, name, listed);
}

RecordFormatList ListRecordFormats(bool plainFormats, bool parametricFormats, bool alsoUnset) {
    RecordFormatList list;
    HostSDK* sdk = gSDK;
    // This widens plain formats too: (true, true, false) also lists plain formats whose property
    // 900 is false.
    if (parametricFormats) alsoUnset = true;
    const RVHandle root = sdk->GetDocumentRoot();
    const RVHandle resources = root ? sdk->GetDocumentList(root, RVDocumentList::kResources) : nullptr;
    if (!resources) return list;
    for (RVHandle each = sdk->GetFirstMemberObject(resources); each; each = sdk->GetNextObject(each)) {
        if (sdk->GetObjectTypeCode(each) != RVObjectType::kRecordFormat) continue;
        const RVRecordFormatObj format(each);
        const bool parametric = format.IsParametricFormat();
        const TXString name = format.GetFormatName();
        const TXString displayName = parametric ? format.GetDisplayName() : name;
        bool listed = false;
        // A failed read leaves listed false, so such a format shows up only when unset formats are
        // wanted.
        sdk->GetObjectPropertyByCode(each, RVPropertyCode::kShownInFormatLists, listed);
        const bool kindWanted = parametric ? parametricFormats : plainFormats;
        // Formats with an empty name are never listed.
        if (kindWanted && (listed || alsoUnset) && !name.IsEmpty()) list.emplace_back(name, displayName);
    }
    return list;
}

void AttachRecordIfMissing(RVHandle object, const TXString& formatName) {
    HostSDK* sdk = gSDK;
    if (formatName.IsEmpty() || sdk->GetObjectTypeCode(object) != RVObjectType::kParametric) return;
    if (RVObject(object).FindAttachedRecord(formatName)) return;
    // Attaches only when the name belongs to a record format.
    RVRecordObj(formatName, object);
}

RVRecordFormatObj FormatForChange(RVHandle format) {
    // Null and non-format handles give an empty object and touch no undo step.
    if (!format || gSDK->GetObjectTypeCode(format) != RVObjectType::kRecordFormat) return {};
    RVRecordFormatObj opened(format);
    if (opened) UndoScope().RecordBeforeModify(opened.GetHandle());
    return opened;
}

bool CopyRecordFieldValues(RVRecordObj source, RVRecordObj target) {
    bool copied = true;
    const int32_t count = source.GetFieldCount();
    for (int32_t i = 0; i < count; ++i) {
        const int32_t to = target.GetFieldIndex(source.GetFieldName(i));
        if (to < 0) continue;
        // No copy for a field of another kind.
        const std::optional<FieldValueClass> valueClass = FieldValueClassOf(source.GetFieldType(i));
        if (!valueClass) continue;
        switch (*valueClass) {
            case FieldValueClass::kInteger:
                // The setter runs before "&& copied", so one failed write does not stop the writes
                // of later fields.
                copied = target.SetFieldInt(to, source.GetFieldInt(i)) && copied;
                break;
            case FieldValueClass::kBoolean:
                copied = target.SetFieldBool(to, source.GetFieldBool(i)) && copied;
                break;
            case FieldValueClass::kReal:
                copied = target.SetFieldReal(to, source.GetFieldReal(i)) && copied;
                break;
            case FieldValueClass::kText:
                copied = target.SetFieldText(to, source.GetFieldText(i)) && copied;
                break;
        }
    }
    return copied;
}

void UnhideAllRecords() {
    HostSDK* sdk = gSDK;
    for (const auto& [name, displayName] : ListRecordFormats(true, true, true)) {
        const RVHandle object = sdk->FindObjectByName(name);
        const int16_t type = sdk->GetObjectTypeCode(object);
        // The name is looked up again and may now belong to a record as well as a format; any
        // other kind is passed over.
        if (type != RVObjectType::kRecordFormat && type != RVObjectType::kRecord) continue;
        bool listed = true;
        // Skipped when the property cannot be read or the entry is already listed, so only hidden
        // entries are changed and announced.
        if (!sdk->GetObjectPropertyByCode(object, RVPropertyCode::kShownInFormatLists, listed) || listed) continue;
        sdk->SetObjectPropertyByCode(object, RVPropertyCode::kShownInFormatLists, true);
        sdk->ShowErrorAlert(name, "");
        sdk->RegenerateObject(object);
    }
}

}  // namespace Norvaskel
