/*
 * Wraps a layer handle. Both constructors pass the handle through HandleOfKind with only the layer
 * kind allowed.
 */
#include "rvfc/RVLayerObj.h"

#include "rvfc/Assert.h"
#include "rvfc/HandleOfKind.h"
#include "rvfc/SDKLayer.h"

namespace RVFC::RVObjects {

RVLayerObj::RVLayerObj(RVHandle layer) : RVObject(HandleOfKind(layer, {RVObjectType::kLayer})) {
    // The caller's handle must be none or a layer; the constructor taking a name has no such
    // check.
    NK_ASSERT(IsNoneOrOfType(layer, {RVObjectType::kLayer}));
}

// Names are shared by every kind: an object of another kind answers as none.
RVLayerObj::RVLayerObj(const TXString& name)
    : RVObject(HandleOfKind(gSDK->FindObjectByName(name), {RVObjectType::kLayer})) {}

int16_t RVLayerObj::GetLayerType() const { return m_handle ? gSDK->GetLayerType(m_handle) : int16_t{0}; }

int32_t RVLayerObj::GetInternalIndex() const { return m_handle ? gSDK->GetObjectInternalIndex(m_handle) : 0; }

// With no handle the elevation reads 0, the same as a layer at zero.
double RVLayerObj::GetElevation() const { return m_handle ? gSDK->GetLayerElevation(m_handle) : 0; }

bool RVLayerObj::SetElevation(double elevation) const {
    return m_handle && gSDK->SetLayerElevation(m_handle, elevation);
}

}  // namespace RVFC::RVObjects
