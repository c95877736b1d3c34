/*
 * Wraps a 2D polygon or polyline object whose vertices carry an arc radius. A plain polygon is
 * turned into an outline with zero-radius corners before creation, and GetPolygon drops the radii
 * again. AddVertex and SetClosed fetch the whole outline, change it and write it back. Each call
 * on a null handle returns false or an empty result.
 */
#include "rvfc/RVPolygon2DObj.h"

#include "rvfc/Assert.h"
#include "rvfc/HandleOfKind.h"
#include "rvfc/SDKLayer.h"

namespace RVFC::RVObjects {
namespace {

// Each plain vertex becomes an outline vertex with arc radius 0, and the closed flag is copied
// unchanged.
RVPolyline2D Corners(const RVPolygon2D& polygon) {
    RVPolyline2D outline;
    outline.closed = polygon.closed;
    for (const RVPoint2D& p : polygon.vertices) outline.vertices.push_back({p, 0});
    return outline;
}

}  // namespace

// Accepts a handle of either the polygon kind or the polyline kind.
RVPolygon2DObj::RVPolygon2DObj(RVHandle object)
    : RVObject(HandleOfKind(object, {RVObjectType::kPolygon2D, RVObjectType::kPolyline2D})) {
    NK_ASSERT(IsNoneOrOfType(object, {RVObjectType::kPolygon2D, RVObjectType::kPolyline2D}));
}

RVPolygon2DObj::RVPolygon2DObj(const RVPolyline2D& outline) : RVObject(gSDK->CreatePolygon2D(outline)) {}

RVPolygon2DObj::RVPolygon2DObj(const RVPolygon2D& polygon) : RVPolygon2DObj(Corners(polygon)) {}

RVPolyline2D RVPolygon2DObj::GetVertices() const {
    RVPolyline2D outline;
    if (m_handle) gSDK->GetPolygon2D(m_handle, outline);
    return outline;
}

bool RVPolygon2DObj::SetVertices(const RVPolyline2D& outline) const {
    return m_handle && gSDK->SetPolygon2D(m_handle, outline);
}

RVPolygon2D RVPolygon2DObj::GetPolygon() const {
    const RVPolyline2D outline = GetVertices();
    RVPolygon2D polygon;
    polygon.closed = outline.closed;
    // Arc radii are dropped, so a rounded corner comes back as its bare vertex.
    for (const RVPolyVertex2D& v : outline.vertices) polygon.vertices.push_back(v.point);
    return polygon;
}

bool RVPolygon2DObj::AddVertex(const RVPoint2D& point, double arcRadius) const {
    if (!m_handle) return false;
    // The whole outline is fetched and then written back with the new vertex appended at the end.
    RVPolyline2D outline = GetVertices();
    outline.vertices.push_back({point, arcRadius});
    return SetVertices(outline);
}

bool RVPolygon2DObj::SetClosed(bool closed) const {
    if (!m_handle) return false;
    RVPolyline2D outline = GetVertices();
    outline.closed = closed;
    return SetVertices(outline);
}

bool RVPolygon2DObj::AddHole(const RVPolyline2D& hole) const {
    return m_handle && gSDK->AddPolygonHole(m_handle, hole);
}

std::vector<RVPolyline2D> RVPolygon2DObj::GetHoles() const {
    std::vector<RVPolyline2D> holes;
    if (m_handle) gSDK->GetPolygonHoles(m_handle, holes);
    return holes;
}

}  // namespace RVFC::RVObjects
