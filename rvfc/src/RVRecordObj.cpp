/*
 * Wraps a record. It is built either from a record handle or by creating a new record of a named
 * format on an object, and the record's format and that format's name are read back through the
 * host.
 */
#include "rvfc/RVRecordObj.h"

#include "rvfc/Assert.h"
#include "rvfc/HandleOfKind.h"
#include "rvfc/SDKLayer.h"

namespace RVFC::RVObjects {

namespace {
// Yields null for an empty name or for a name that is not a record format, so the constructor then
// holds no handle.
RVHandle AttachNew(const TXString& formatName, RVHandle object) {
    HostSDK* sdk = gSDK;
    if (formatName.IsEmpty()) return nullptr;
    const RVHandle format = sdk->FindObjectByName(formatName);
    if (sdk->GetObjectTypeCode(format) != RVObjectType::kRecordFormat) return nullptr;
    return sdk->CreateRecord(format, object);
}
}  // namespace

RVRecordObj::RVRecordObj(RVHandle record) : RVFieldListObj(HandleOfKind(record, {RVObjectType::kRecord})) {
    NK_ASSERT(IsNoneOrOfType(record, {RVObjectType::kRecord}));
}

RVRecordObj::RVRecordObj(const TXString& formatName, RVHandle object) : RVFieldListObj(AttachNew(formatName, object)) {}

RVHandle RVRecordObj::GetFormat() const { return m_handle ? gSDK->GetRecordFormat(m_handle) : nullptr; }

TXString RVRecordObj::GetFormatName() const {
    const RVHandle format = GetFormat();
    // Gives empty text when there is no handle or the record has no format.
    return format ? gSDK->GetObjectName(format) : TXString();
}

bool RVRecordObj::IsParametricRecord() const { return m_handle && gSDK->IsParametricRecord(m_handle); }

}  // namespace RVFC::RVObjects
