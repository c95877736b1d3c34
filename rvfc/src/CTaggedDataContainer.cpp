/*
 * Reads and writes int arrays stored on one host object under one tag; each call forwards the kept
 * object and tag, plus the caller's array index, to gSDK.
 */
#include "rvfc/PluginSupport/CTaggedDataContainer.h"

#include "rvfc/SDKLayer.h"

namespace RVFC::PluginSupport {

bool CTaggedDataContainer::CreateIntArray(int32_t index, int32_t count) const {
    HostSDK* sdk = gSDK;
    return sdk->CreateTaggedDataArray(m_object, m_tag, index, RVTaggedDataKind::kInt32Array, count);
}

int32_t CTaggedDataContainer::GetCount(int32_t index) const {
    HostSDK* sdk = gSDK;
    int32_t count = 0;
    // A failed count query reads as 0, the same answer an empty array gives.
    if (!sdk->GetTaggedDataCount(m_object, m_tag, index, count)) return 0;
    return count;
}

bool CTaggedDataContainer::GetInt(int32_t index, int32_t element, int32_t& value) const {
    HostSDK* sdk = gSDK;
    return sdk->GetTaggedDataInt(m_object, m_tag, index, element, value);
}

bool CTaggedDataContainer::SetInt(int32_t index, int32_t element, int32_t value) const {
    HostSDK* sdk = gSDK;
    return sdk->SetTaggedDataInt(m_object, m_tag, index, element, value);
}

bool CTaggedDataContainer::RemoveAll() const {
    HostSDK* sdk = gSDK;
    return sdk->RemoveTaggedData(m_object, m_tag);
}

}  // namespace RVFC::PluginSupport
