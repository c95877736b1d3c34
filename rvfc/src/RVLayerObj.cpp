#include "rvfc/RVLayerObj.h"

#include "rvfc/SDKLayer.h"

namespace RVFC::RVObjects {

RVLayerObj::RVLayerObj(RVHandle layer) {
    if (gSDK->GetObjectTypeCode(layer) == RVObjectType::kLayer) m_handle = layer;
}

RVLayerObj::RVLayerObj(const TXString& name) : RVLayerObj(gSDK->FindObjectByName(name)) {}

int16_t RVLayerObj::GetLayerType() const { return m_handle ? gSDK->GetLayerType(m_handle) : 0; }

int32_t RVLayerObj::GetInternalIndex() const { return m_handle ? gSDK->GetObjectInternalIndex(m_handle) : 0; }

double RVLayerObj::GetElevation() const { return m_handle ? gSDK->GetLayerElevation(m_handle) : 0; }

bool RVLayerObj::SetElevation(double elevation) const {
    return m_handle && gSDK->SetLayerElevation(m_handle, elevation);
}

}  // namespace RVFC::RVObjects
