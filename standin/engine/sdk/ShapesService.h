#pragma once
// Ovals (type 4) and arcs (type 6) are made in the active layer and keep the
// box and angles they were made from. An arc sweeps one turn at most:
// CreateArc keeps a longer sweep as one turn, and the document file refuses an
// arc sweeping more than 360 degrees (or no number) as damaged, since the
// stand-in never writes one.
#include "HostSDK.h"
#include "ObjectData.h"

namespace StandIn {

class CurrentDocument;

class ShapesService : public virtual SDKShapes {
public:
    explicit ShapesService(CurrentDocument& current) : m_current(current) {}
    RVHandle CreateOval(const RVRect2D& box) override;
    RVHandle CreateArc(const RVRect2D& box, double startAngle, double sweepAngle) override;
    RVHandle CreateRectangle(const RVRect2D& box) override;
    RVHandle CreateRoundedRectangle(const RVRect2D& box, double radiusX, double radiusY) override;
    RVHandle CreateLine2D(const RVPoint2D& start, const RVPoint2D& end) override;
    bool GetShapeBox(RVHandle object, RVRect2D& box, double& radiusX, double& radiusY) override;
    RVHandle CreateLocus2D(const RVPoint2D& point) override;
    RVHandle CreateLocus3D(const RVPoint3D& point) override;
    bool GetLocusPoint(RVHandle object, RVPoint3D& point) override;

private:
    RVHandle Create(int16_t type, const ShapeData& shape);
    RVHandle CreateLocus(int16_t type, RVPoint3D point);

    CurrentDocument& m_current;
};

}  // namespace StandIn
