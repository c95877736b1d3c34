/*
 * Declares the SDKLayerViews service over the current document and a shared LayerViews table.
 */
#pragma once
#include "HostSDK.h"

namespace StandIn {

class CurrentDocument;
struct LayerViews;
struct LayerView;

class LayerViewsService : public virtual SDKLayerViews {
public:
    LayerViewsService(CurrentDocument& current, LayerViews& views) : m_current(current), m_views(views) {}
    int16_t GetCurrentViewCode() override;
    // The redraw argument is ignored by the implementation.
    void SetCurrentViewCode(int16_t view, int16_t redraw) override;
    int16_t GetLayerProjection(RVHandle layer) override;
    // The confirm and redraw arguments are ignored, as are immediate and redraw for the render
    // mode.
    bool SetLayerProjection(RVHandle layer, int16_t projection, int16_t confirm, int16_t redraw) override;
    int16_t GetLayerRenderMode(RVHandle layer) override;
    bool SetLayerRenderMode(RVHandle layer, int16_t mode, int16_t immediate, int16_t redraw) override;
    bool GetLayerViewMatrix(RVHandle layer, RVTransformMatrix& matrix) override;
    bool SetLayerViewMatrix(RVHandle layer, const RVTransformMatrix& matrix) override;
    bool GetLayerViewArea(RVHandle layer, RVRect2D& area) override;
    void CenterViewOn(const RVPoint2D& point) override;
    void RedrawRect(const RVRect2D& area) override;

private:
    // The view of a layer; null for anything else.
    LayerView* ViewOf(RVHandle layer);

    // Used to resolve handles, check types and find the active layer; no view state is stored in
    // the document.
    CurrentDocument& m_current;
    // Shared table; besides per-layer views it holds the current view code and the redraw list.
    LayerViews& m_views;
};

}  // namespace StandIn
