#include "Engine.h"
#include "sdk/EngineSDK.h"

namespace StandIn {

bool PlacementService::GetObjectMatrix(RVHandle object, RVTransformMatrix& matrix) {
    const ObjectData* data = m_engine.GetDocument().Get(m_engine.Resolve(object));
    if (!data) return false;
    matrix = data->matrix;
    return true;
}

bool PlacementService::SetObjectMatrix(RVHandle object, const RVTransformMatrix& matrix) {
    ObjectData* data = m_engine.GetDocument().Edit(m_engine.Resolve(object));
    if (!data) return false;
    data->matrix = matrix;
    return true;
}

}  // namespace StandIn
