/*
 * Keeps per-layer view state in a shared LayerViews table indexed by layer id: projection, render
 * mode, view matrix and view area. The same table also holds the current view code and a list of
 * redraw rectangles. Each per-layer accessor goes through ViewOf, which refuses handles that are
 * not layers, so getters then give 0 or false. The redraw, confirm and immediate flags are
 * accepted but not acted on.
 */
#include "CurrentDocument.h"
#include "LayerViews.h"
#include "sdk/EngineSDK.h"

namespace StandIn {

LayerView* LayerViewsService::ViewOf(RVHandle layer) {
    const ObjectId id = m_current.Resolve(layer);
    const ObjectData* data = m_current.Get().Get(id);
    if (!data || data->type != RVObjectType::kLayer) return nullptr;
    return &m_views.layers[id];
}

int16_t LayerViewsService::GetCurrentViewCode() { return m_views.currentView; }

void LayerViewsService::SetCurrentViewCode(int16_t view, int16_t) { m_views.currentView = view; }

int16_t LayerViewsService::GetLayerProjection(RVHandle layer) {
    const LayerView* view = ViewOf(layer);
    // Gives 0 for a handle that is not a layer; GetLayerRenderMode below does the same.
    return view ? view->projection : int16_t{0};
}

bool LayerViewsService::SetLayerProjection(RVHandle layer, int16_t projection, int16_t, int16_t) {
    LayerView* view = ViewOf(layer);
    if (!view) return false;
    view->projection = projection;
    return true;
}

int16_t LayerViewsService::GetLayerRenderMode(RVHandle layer) {
    const LayerView* view = ViewOf(layer);
    return view ? view->renderMode : int16_t{0};
}

bool LayerViewsService::SetLayerRenderMode(RVHandle layer, int16_t mode, int16_t, int16_t) {
    LayerView* view = ViewOf(layer);
    if (!view) return false;
    view->renderMode = mode;
    return true;
}

bool LayerViewsService::GetLayerViewMatrix(RVHandle layer, RVTransformMatrix& matrix) {
    const LayerView* view = ViewOf(layer);
    if (!view) return false;
    matrix = view->viewMatrix;
    return true;
}

bool LayerViewsService::SetLayerViewMatrix(RVHandle layer, const RVTransformMatrix& matrix) {
    LayerView* view = ViewOf(layer);
    if (!view) return false;
    view->viewMatrix = matrix;
    return true;
}

bool LayerViewsService::GetLayerViewArea(RVHandle layer, RVRect2D& area) {
    const LayerView* view = ViewOf(layer);
    if (!view) return false;
    area = view->viewArea;
    return true;
}

// The window shows the active layer; its area keeps its size.
void LayerViewsService::CenterViewOn(const RVPoint2D& point) {
    const ObjectId layer = m_current.Get().ActiveLayer();
    // With no active layer, nothing changes.
    if (!layer) return;
    RVRect2D& area = m_views.layers[layer].viewArea;
    const double halfWidth = (area.right - area.left) / 2;
    const double halfHeight = (area.top - area.bottom) / 2;
    // Braces run top, left, bottom, right. Example: area left 0, right 100, bottom 0, top 50
    // centred on (10, 20) gives halfWidth 50 and halfHeight 25, so top 45, left -40, bottom -5,
    // right 60.
    area = {point.y + halfHeight, point.x - halfWidth, point.y - halfHeight, point.x + halfWidth};
}

// Rectangles are only appended to the shared list; nothing is drawn here.
void LayerViewsService::RedrawRect(const RVRect2D& area) { m_views.redrawn.push_back(area); }

}  // namespace StandIn
