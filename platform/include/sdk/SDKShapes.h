#pragma once
// Plain drawn shapes, made in the active layer. Angles are in degrees,
// counter-clockwise from the positive x axis.
#include "RVGeometry.h"
#include "sdk/SDKTypes.h"

class SDKShapes {
public:
    // The oval inscribed in the box; null when there is nowhere to draw.
    virtual RVHandle CreateOval(const RVRect2D& box) = 0;
    // The arc of the oval inscribed in the box from `startAngle`, sweeping
    // `sweepAngle`.
    virtual RVHandle CreateArc(const RVRect2D& box, double startAngle, double sweepAngle) = 0;

protected:
    ~SDKShapes() = default;
};
