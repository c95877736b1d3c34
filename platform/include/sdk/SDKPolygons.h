#pragma once
// 2D polygons and polylines (a polyline has arc vertices), with holes, and
// 3D polygons, made in the container new objects go to.
#include "RVGeometry.h"
#include "sdk/SDKTypes.h"

class SDKPolygons {
public:
    // A 2D polygon, or a 2D polyline when a vertex is an arc vertex; null
    // without vertices.
    virtual RVHandle CreatePolygon2D(const RVPolyline2D& outline) = 0;
    // The outline of a 2D polygon or polyline; false for other objects.
    virtual bool GetPolygon2D(RVHandle object, RVPolyline2D& outline) = 0;
    // Replaces the outline (the holes stay); the object becomes a polyline
    // when a vertex is an arc vertex and a polygon when none is.
    virtual bool SetPolygon2D(RVHandle object, const RVPolyline2D& outline) = 0;
    // The holes cut from a 2D polygon or polyline, in the order they were set.
    virtual bool GetPolygonHoles(RVHandle object, std::vector<RVPolyline2D>& holes) = 0;
    // Cuts the closed outline from the polygon; a hole that reaches the
    // outline opens it there.
    virtual bool AddPolygonHole(RVHandle object, const RVPolyline2D& hole) = 0;
    // A new 2D polygon or polyline of a rectangle, rounded rectangle, oval,
    // polygon or polyline (holes included), beside it; null for other objects.
    // Circles and equal rounded corners become arc vertices, other ellipses
    // corners along them.
    virtual RVHandle ConvertToPolygon2D(RVHandle object) = 0;

    // Closes or opens a 2D polygon or polyline or a 3D polygon; false for
    // other objects.
    virtual bool SetPolygonClosed(RVHandle object, bool closed) = 0;

    // A 3D polygon, empty or of the vertices. Made in a layer, the polygon is
    // raised by the layer's elevation.
    virtual RVHandle CreatePolygon3D(const RVPolygon3D& polygon) = 0;
    // The vertices as stored (in a layer: absolute heights).
    virtual bool GetPolygon3D(RVHandle object, RVPolygon3D& polygon) = 0;
    // Replaces the vertices as given; false without any.
    virtual bool SetPolygon3D(RVHandle object, const RVPolygon3D& polygon) = 0;
    // Appends a vertex; a polygon in a layer raises it by the layer's
    // elevation, as it did those it was made with.
    virtual bool AddPolygon3DVertex(RVHandle object, const RVPoint3D& vertex) = 0;

protected:
    ~SDKPolygons() = default;
};
