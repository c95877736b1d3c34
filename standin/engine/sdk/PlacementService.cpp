#include <cmath>
#include <numbers>

#include "Engine.h"
#include "RecordFormats.h"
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

RVHandle PlacementService::CreateParametricAtPoint(const TXString& universalName, double x, double y,
                                                   double rotation, int16_t flag) {
    Document& doc = m_engine.GetDocument();
    const ObjectId layer = doc.Alive(doc.ActiveLayer()) ? doc.ActiveLayer() : doc.Root();
    const ObjectId id = CreateParametricObject(doc, universalName, layer);
    if (!id) return nullptr;
    const double radians = rotation * std::numbers::pi / 180.0;
    RVTransformMatrix& matrix = doc.Edit(id)->matrix;
    matrix.row1 = {std::cos(radians), std::sin(radians), 0};
    matrix.row2 = {-std::sin(radians), std::cos(radians), 0};
    matrix.offset = {x, y, 0};
    if (flag == 1) m_engine.Undo().Record(UndoManager::RecordKind::NewObject, id);
    return doc.ToHandle(id);
}

bool PlacementService::SetObjectSelected(RVHandle object, int16_t select) {
    ObjectData* data = m_engine.GetDocument().Edit(m_engine.Resolve(object));
    if (!data) return false;
    data->selected = select != 0;
    return true;
}

}  // namespace StandIn
