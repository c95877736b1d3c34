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

void ParametricObjectsService::RequestObjectEdit(RVHandle object, int16_t code) {
    if (const ObjectId id = m_engine.Resolve(object)) m_engine.Parametrics().editRequests.push_back({id, code});
}

// A drag of a parametric object runs its own tool; otherwise the tool the
// user chose answers.
bool ParametricObjectsService::GetToolCursorPoint3D(RVPoint3D& point) {
    if (!m_engine.Parametrics().ToolRunning()) {
        if (!m_engine.Tools().Active()) return false;
        point = m_engine.Tools().Cursor();
        return true;
    }
    point = m_engine.Parametrics().ToolCursor();
    return true;
}

bool ParametricObjectsService::GetToolClickPoint3D(int32_t index, RVPoint3D& point) {
    if (!m_engine.Parametrics().ToolRunning()) {
        const std::vector<RVPoint3D>& clicks = m_engine.Tools().Clicks();
        if (!m_engine.Tools().Active() || index < 0 || index >= static_cast<int32_t>(clicks.size())) return false;
        point = clicks[static_cast<size_t>(index)];
        return true;
    }
    if (index != 0) return false;
    point = m_engine.Parametrics().ToolClick();
    return true;
}

void ParametricObjectsService::DrawPreviewLine3D(const RVPoint3D& start, const RVPoint3D& end) {
    if (!m_engine.Parametrics().ToolRunning() && m_engine.Tools().Active()) {
        m_engine.Tools().AddPreviewLine({start, end});
        return;
    }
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
