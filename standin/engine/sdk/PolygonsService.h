/*
 * Declares the polygon service on the current document. It covers 2D outlines with holes,
 * conversion of other objects to a 2D polygon, and 3D polygons set whole or built vertex by
 * vertex.
 */
#pragma once
#include "HostSDK.h"

namespace StandIn {

class CurrentDocument;

class PolygonsService : public virtual SDKPolygons {
public:
    explicit PolygonsService(CurrentDocument& current) : m_current(current) {}
    RVHandle CreatePolygon2D(const RVPolyline2D& outline) override;
    bool GetPolygon2D(RVHandle object, RVPolyline2D& outline) override;
    bool SetPolygon2D(RVHandle object, const RVPolyline2D& outline) override;
    bool GetPolygonHoles(RVHandle object, std::vector<RVPolyline2D>& holes) override;
    bool AddPolygonHole(RVHandle object, const RVPolyline2D& hole) override;
    RVHandle ConvertToPolygon2D(RVHandle object) override;
    bool SetPolygonClosed(RVHandle object, bool closed) override;
    RVHandle CreatePolygon3D(const RVPolygon3D& polygon) override;
    bool GetPolygon3D(RVHandle object, RVPolygon3D& polygon) override;
    bool SetPolygon3D(RVHandle object, const RVPolygon3D& polygon) override;
    bool AddPolygon3DVertex(RVHandle object, const RVPoint3D& vertex) override;

private:
    // The service holds no state of its own beyond this reference to the shared current document.
    CurrentDocument& m_current;
};

}  // namespace StandIn
