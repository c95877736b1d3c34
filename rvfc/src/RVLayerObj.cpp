#include "rvfc/RVLayerObj.h"

#include "rvfc/SDKLayer.h"

namespace RVFC {

RVLayerObj::RVLayerObj(RVHandle layer) {
    if (gSDK && gSDK->GetObjectTypeCode(layer) == RVObjectType::kLayer) m_layer = layer;
}

RVLayerObj::RVLayerObj(const TXString& name) : RVLayerObj(gSDK ? gSDK->FindObjectByName(name) : nullptr) {}

int16_t RVLayerObj::GetLayerType() const { return m_layer && gSDK ? gSDK->GetLayerType(m_layer) : 0; }

TXString RVLayerObj::GetName() const { return m_layer && gSDK ? gSDK->GetObjectName(m_layer) : TXString(); }

int32_t RVLayerObj::GetInternalIndex() const { return m_layer && gSDK ? gSDK->GetObjectInternalIndex(m_layer) : 0; }

}  // namespace RVFC
