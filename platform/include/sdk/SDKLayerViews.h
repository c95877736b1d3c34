#pragma once
// How the drawing is viewed: the current view, and each layer's projection,
// render mode and view matrix. Projection 6 is the plan.
#include <cstdint>

#include "RVGeometry.h"
#include "sdk/SDKTypes.h"

namespace RVProjection {
constexpr int16_t kPlan = 6;
}

class SDKLayerViews {
public:
    virtual int16_t GetCurrentViewCode() = 0;
    virtual void SetCurrentViewCode(int16_t view, int16_t redraw) = 0;
    // 0 for something that is no layer.
    virtual int16_t GetLayerProjection(RVHandle layer) = 0;
    // False for something that is no layer. The flags ask for a confirmation
    // and a redraw; the stand-in does neither.
    virtual bool SetLayerProjection(RVHandle layer, int16_t projection, int16_t confirm, int16_t redraw) = 0;
    virtual int16_t GetLayerRenderMode(RVHandle layer) = 0;
    virtual bool SetLayerRenderMode(RVHandle layer, int16_t mode, int16_t immediate, int16_t redraw) = 0;
    virtual bool GetLayerViewMatrix(RVHandle layer, RVTransformMatrix& matrix) = 0;
    virtual bool SetLayerViewMatrix(RVHandle layer, const RVTransformMatrix& matrix) = 0;
    // The part of the drawing the window shows of the layer; false for
    // something that is no layer.
    virtual bool GetLayerViewArea(RVHandle layer, RVRect2D& area) = 0;
    // Pans the window so that it shows the point at its centre; the zoom
    // stays.
    virtual void CenterViewOn(const RVPoint2D& point) = 0;
    // Draws that part of the window again.
    virtual void RedrawRect(const RVRect2D& area) = 0;

protected:
    ~SDKLayerViews() = default;
};
