#pragma once
// Plain drawn shapes, made in the container new objects go to (the active
// layer). Angles are in degrees, counter-clockwise from the positive x axis;
// boxes are given as left, top, right, bottom.
#include "RVGeometry.h"
#include "sdk/SDKTypes.h"

class SDKShapes {
public:
    // The oval inscribed in the box; null when there is nowhere to draw.
    virtual RVHandle CreateOval(const RVRect2D& box) = 0;
    // The arc of the oval inscribed in the box from `startAngle`, sweeping
    // `sweepAngle`.
    virtual RVHandle CreateArc(const RVRect2D& box, double startAngle, double sweepAngle) = 0;
    virtual RVHandle CreateRectangle(const RVRect2D& box) = 0;
    // A rectangle whose corners are quarter ellipses of the radii along x and
    // y, each cut to half the side it lies along.
    virtual RVHandle CreateRoundedRectangle(const RVRect2D& box, double radiusX, double radiusY) = 0;
    virtual RVHandle CreateLine2D(const RVPoint2D& start, const RVPoint2D& end) = 0;
    // The box (and for a rounded rectangle its corner radii) of a rectangle,
    // rounded rectangle, oval or arc; false for other objects.
    virtual bool GetShapeBox(RVHandle object, RVRect2D& box, double& radiusX, double& radiusY) = 0;

    virtual RVHandle CreateLocus2D(const RVPoint2D& point) = 0;
    // Made in a layer, the locus is raised by the layer's elevation.
    virtual RVHandle CreateLocus3D(const RVPoint3D& point) = 0;
    // The point of a 2D (z 0) or 3D locus; false for other objects.
    virtual bool GetLocusPoint(RVHandle object, RVPoint3D& point) = 0;

protected:
    ~SDKShapes() = default;
};
