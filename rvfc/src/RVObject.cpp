/*
 * Base wrapper around a host object handle that forwards queries and edits to gSDK. Each method
 * tests m_handle first, so a null handle yields 0, nullptr, an empty string, an untouched default
 * or false without a host call.
 */
#include "rvfc/RVObject.h"

#include <algorithm>

#include "rvfc/SDKLayer.h"

namespace RVFC::RVObjects {

int16_t RVObject::GetType() const { return m_handle ? gSDK->GetObjectTypeCode(m_handle) : int16_t{0}; }

bool RVObject::IsNoneOrOfType(RVHandle object, std::initializer_list<int16_t> types) {
    const int16_t type = object ? gSDK->GetObjectTypeCode(object) : RVObjectType::kNone;
    // A null object counts as kNone and so passes; any other object passes only when its type is
    // in the list.
    return type == RVObjectType::kNone || std::find(types.begin(), types.end(), type) != types.end();
}

TXString RVObject::GetName() const { return m_handle ? gSDK->GetObjectName(m_handle) : TXString(); }

bool RVObject::SetName(const TXString& name) const { return m_handle && gSDK->SetObjectName(m_handle, name); }

RVHandle RVObject::GetParent() const { return m_handle ? gSDK->GetParentObject(m_handle) : nullptr; }

RVHandle RVObject::GetFirstAuxObject() const { return m_handle ? gSDK->GetFirstAuxObject(m_handle) : nullptr; }

RVHandle RVObject::FindAttachedRecord(const TXString& formatName) const {
    HostSDK* sdk = gSDK;
    if (!m_handle) return nullptr;
    // Scans the object's aux list for records whose format name matches without regard to case;
    // the first match wins, so "door" finds a record of format "Door".
    for (RVHandle aux = sdk->GetFirstAuxObject(m_handle); aux; aux = sdk->GetNextObject(aux)) {
        if (sdk->GetObjectTypeCode(aux) != RVObjectType::kRecord) continue;
        if (sdk->GetObjectName(sdk->GetRecordFormat(aux)).EqualNoCase(formatName)) return aux;
    }
    return nullptr;
}

bool RVObject::DeleteObject(bool userVisible) const {
    // The flag goes to the host as 1 or 0.
    return m_handle && gSDK->DeleteObject(m_handle, userVisible ? 1 : 0);
}

bool RVObject::ResetObject() const { return m_handle && gSDK->RegenerateObject(m_handle); }

RVTransformMatrix RVObject::GetTransformMatrix() const {
    RVTransformMatrix matrix;
    if (m_handle) gSDK->GetObjectMatrix(m_handle, matrix);
    return matrix;
}

bool RVObject::SetTransformMatrix(const RVTransformMatrix& matrix) const {
    return m_handle && gSDK->SetObjectMatrix(m_handle, matrix);
}

bool RVObject::TransformBy(const RVTransformMatrix& matrix) const {
    return m_handle && gSDK->TransformObject(m_handle, matrix, true, false);
}

bool RVObject::MoveBy(double dx, double dy, double dz) const {
    return m_handle && gSDK->MoveObject3D(m_handle, dx, dy, dz, false);
}

RVHandle RVObject::FindContainingLayer() const {
    HostSDK* sdk = gSDK;
    // Climbing starts at the parent, so a layer is never its own containing layer; with no layer
    // above, the result is nullptr.
    for (RVHandle up = m_handle ? sdk->GetParentObject(m_handle) : nullptr; up; up = sdk->GetParentObject(up))
        if (sdk->GetObjectTypeCode(up) == RVObjectType::kLayer) return up;
    return nullptr;
}

bool RVObject::SetSelected(bool selected) const {
    return m_handle && gSDK->SetObjectSelected(m_handle, selected ? 1 : 0);
}

bool RVObject::IsSelected() const { return m_handle && gSDK->IsObjectSelected(m_handle); }

}  // namespace RVFC::RVObjects
