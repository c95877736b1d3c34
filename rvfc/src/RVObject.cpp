#include "rvfc/RVObject.h"

#include "rvfc/SDKLayer.h"

namespace RVFC::RVObjects {

int16_t RVObject::GetType() const { return m_handle ? gSDK->GetObjectTypeCode(m_handle) : 0; }

TXString RVObject::GetName() const { return m_handle ? gSDK->GetObjectName(m_handle) : TXString(); }

bool RVObject::SetName(const TXString& name) const { return m_handle && gSDK->SetObjectName(m_handle, name); }

RVHandle RVObject::GetParent() const { return m_handle ? gSDK->GetParentObject(m_handle) : nullptr; }

RVHandle RVObject::GetFirstAuxObject() const { return m_handle ? gSDK->GetFirstAuxObject(m_handle) : nullptr; }

RVHandle RVObject::FindAttachedRecord(const TXString& formatName) const {
    HostSDK* sdk = gSDK;
    if (!m_handle) return nullptr;
    for (RVHandle aux = sdk->GetFirstAuxObject(m_handle); aux; aux = sdk->GetNextObject(aux)) {
        if (sdk->GetObjectTypeCode(aux) != RVObjectType::kRecord) continue;
        if (sdk->GetObjectName(sdk->GetRecordFormat(aux)).EqualNoCase(formatName)) return aux;
    }
    return nullptr;
}

bool RVObject::DeleteObject(bool userVisible) const {
    return m_handle && gSDK->DeleteObject(m_handle, userVisible ? 1 : 0);
}

bool RVObject::ResetObject() const { return m_handle && gSDK->RegenerateObject(m_handle); }

}  // namespace RVFC::RVObjects
