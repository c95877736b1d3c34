#include "Engine.h"
#include "GeometryObjects.h"
#include "RecordFormats.h"
#include "sdk/EngineSDK.h"

namespace StandIn {

bool ParametricObjectsService::ResetObject(RVHandle object) {
    const ObjectId id = m_engine.Resolve(object);
    if (!id) return false;
    m_engine.Parametrics().Request(id);
    return true;
}

bool ParametricObjectsService::GetToolCursorPoint3D(RVPoint3D& point) {
    if (!m_engine.Parametrics().ToolRunning()) return false;
    point = m_engine.Parametrics().ToolCursor();
    return true;
}

bool ParametricObjectsService::GetToolClickPoint3D(int32_t index, RVPoint3D& point) {
    if (!m_engine.Parametrics().ToolRunning() || index != 0) return false;
    point = m_engine.Parametrics().ToolClick();
    return true;
}

void ParametricObjectsService::DrawPreviewLine3D(const RVPoint3D& start, const RVPoint3D& end) {
    m_engine.Parametrics().AddPreviewLine({start, end});
}

double ParametricObjectsService::GetObjectLayerElevation(RVHandle object) {
    const Document& doc = m_engine.GetDocument();
    ObjectId up = object ? m_engine.Resolve(object) : doc.ActiveLayer();
    while (doc.Alive(up) && doc.Get(up)->type != RVObjectType::kLayer) up = doc.Get(up)->parent;
    return ElevationOfContainer(doc, up);
}

void ParametricObjectsService::RefreshActiveLayer() { ++m_engine.Parametrics().refreshes; }

uint64_t ParametricObjectsService::GetDocumentChangeMark() {
    const Document& doc = m_engine.GetDocument();
    // The serial tells documents apart; changes within one stay below 2^40.
    return (static_cast<uint64_t>(doc.Serial()) << 40) ^ doc.ChangeCount();
}

}  // namespace StandIn
