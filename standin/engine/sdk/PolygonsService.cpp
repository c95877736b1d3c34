/*
 * Creates, reads and edits 2D polygons with holes and 3D polygons. Host polylines are turned into
 * stored outlines by ToOutline, which refuses non-finite values and negative radii, and are turned
 * back by ToPolyline. A 2D object's type is chosen from its outline by PolygonTypeFor whenever the
 * outline is created or replaced. CreatePolygon3D and AddPolygon3DVertex raise z by the elevation
 * of the frame the object sits in. GetPolygon3D and SetPolygon3D pass vertices through unchanged.
 */
#include <cmath>

#include "CurrentDocument.h"
#include "GeometryObjects.h"
#include "sdk/EngineSDK.h"

namespace StandIn {
namespace {

// True only when x, y and z are all finite; a NaN or an infinity fails.
bool Finite(const RVPoint3D& p) { return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z); }

// The stored outline of a host polyline; nothing when a value is not finite
// or a radius negative.
std::optional<Geometry::Outline2D> ToOutline(const RVPolyline2D& polyline) {
    Geometry::Outline2D outline;
    outline.closed = polyline.closed;
    for (const RVPolyVertex2D& v : polyline.vertices) {
        // A single bad vertex rejects the whole polyline. A radius of 0 passes.
        if (!std::isfinite(v.point.x) || !std::isfinite(v.point.y) || !std::isfinite(v.arcRadius) || v.arcRadius < 0)
            return std::nullopt;
        outline.vertices.push_back({v.point, v.arcRadius});
    }
    return outline;
}

// No checks are needed on the way out, since stored outlines passed ToOutline.
RVPolyline2D ToPolyline(const Geometry::Outline2D& outline) {
    RVPolyline2D polyline;
    polyline.closed = outline.closed;
    for (const Geometry::OutlineVertex& v : outline.vertices) polyline.vertices.push_back({v.point, v.radius});
    return polyline;
}

}  // namespace

RVHandle PolygonsService::CreatePolygon2D(const RVPolyline2D& outline) {
    const auto stored = ToOutline(outline);
    // An empty polyline converts fine but is refused here, so no vertex-less polygon is created.
    if (!stored || stored->vertices.empty()) return nullptr;
    Document& doc = m_current.Get();
    // The object type follows the stored outline, so the same call can make different 2D types.
    const ObjectId id = doc.Create(PolygonTypeFor(*stored), m_current.CreationContainer());
    doc.Edit(id)->As<PolygonData>()->outline = *stored;
    return doc.ToHandle(id);
}

bool PolygonsService::GetPolygon2D(RVHandle object, RVPolyline2D& outline) {
    const PolygonData* polygon = m_current.ResolveAs<PolygonData>(object);
    if (!polygon) return false;
    outline = ToPolyline(polygon->outline);
    return true;
}

bool PolygonsService::SetPolygon2D(RVHandle object, const RVPolyline2D& outline) {
    ObjectData* data = m_current.EditAs(object);
    PolygonData* polygon = data ? data->As<PolygonData>() : nullptr;
    const auto stored = ToOutline(outline);
    // A bad outline or a non-2D-polygon returns false, and the outline and type are left as they
    // were.
    if (!polygon || !stored || stored->vertices.empty()) return false;
    polygon->outline = *stored;
    // The type is worked out again, because the new outline may call for a different type than the
    // old one.
    data->type = PolygonTypeFor(*stored);
    return true;
}

bool PolygonsService::GetPolygonHoles(RVHandle object, std::vector<RVPolyline2D>& holes) {
    const PolygonData* polygon = m_current.ResolveAs<PolygonData>(object);
    if (!polygon) return false;
    // The output is cleared first, so the holes replace whatever the caller passed in.
    holes.clear();
    for (const Geometry::Outline2D& hole : polygon->holes) holes.push_back(ToPolyline(hole));
    return true;
}

bool PolygonsService::AddPolygonHole(RVHandle object, const RVPolyline2D& hole) {
    PolygonData* polygon = m_current.EditAs<PolygonData>(object);
    auto stored = ToOutline(hole);
    // Fewer than three vertices cannot form a hole. Whatever closed flag is passed, the hole is
    // stored closed.
    if (!polygon || !stored || stored->vertices.size() < 3) return false;
    stored->closed = true;
    polygon->holes.push_back(std::move(*stored));
    return true;
}

RVHandle PolygonsService::ConvertToPolygon2D(RVHandle object) {
    Document& doc = m_current.Get();
    const ObjectId source = m_current.Resolve(object);
    const ObjectData* data = doc.Get(source);
    if (!data) return nullptr;
    // PolygonOf supplies the 2D polygon form of the source; no form, or an empty outline, gives
    // nullptr.
    auto polygon = PolygonOf(*data);
    if (!polygon || polygon->outline.vertices.empty()) return nullptr;
    // The new polygon goes beside its source in the source's parent when that parent is alive,
    // otherwise into the creation container. The source object is kept.
    const ObjectId container = doc.Alive(data->parent) ? data->parent : m_current.CreationContainer();
    // The class is copied out before the new object is made, and data is not read after that.
    const int32_t classId = data->classId;
    const ObjectId id = doc.Create(PolygonTypeFor(polygon->outline), container);
    ObjectData* made = doc.Edit(id);
    *made->As<PolygonData>() = std::move(*polygon);
    made->classId = classId;
    return doc.ToHandle(id);
}

RVHandle PolygonsService::CreatePolygon3D(const RVPolygon3D& polygon) {
    for (const RVPoint3D& p : polygon.vertices)
        if (!Finite(p)) return nullptr;
    Document& doc = m_current.Get();
    const ObjectId container = m_current.CreationContainer();
    // Example: a container at elevation 10 and an input vertex with z 2 give a stored z of 12.
    const double elevation = ElevationOfContainer(doc, container);
    const ObjectId id = doc.Create(RVObjectType::kPolygon3D, container);
    Polygon3DData* made = doc.Edit(id)->As<Polygon3DData>();
    // An empty vertex list is accepted here and creates an empty 3D polygon.
    made->closed = polygon.closed;
    for (const RVPoint3D& p : polygon.vertices) made->vertices.push_back({p.x, p.y, p.z + elevation});
    return doc.ToHandle(id);
}

bool PolygonsService::GetPolygon3D(RVHandle object, RVPolygon3D& polygon) {
    const Polygon3DData* stored = m_current.ResolveAs<Polygon3DData>(object);
    if (!stored) return false;
    // Vertices are returned as stored, elevation included, so the example above reads back z 12.
    polygon = {stored->vertices, stored->closed};
    return true;
}

bool PolygonsService::SetPolygon3D(RVHandle object, const RVPolygon3D& polygon) {
    Polygon3DData* stored = m_current.EditAs<Polygon3DData>(object);
    // Unlike creation, an empty list is refused, and vertices are stored without any elevation
    // added.
    if (!stored || polygon.vertices.empty()) return false;
    for (const RVPoint3D& p : polygon.vertices)
        if (!Finite(p)) return false;
    *stored = {polygon.vertices, polygon.closed};
    return true;
}

bool PolygonsService::AddPolygon3DVertex(RVHandle object, const RVPoint3D& vertex) {
    Document& doc = m_current.Get();
    const ObjectId id = m_current.Resolve(object);
    ObjectData* data = doc.Edit(id);
    Polygon3DData* stored = data ? data->As<Polygon3DData>() : nullptr;
    if (!stored || !Finite(vertex)) return false;
    // Building the polygon up vertex by vertex is making it.
    const double elevation = ElevationOfContainer(doc, LayerFrameOf(doc, id));
    stored->vertices.push_back({vertex.x, vertex.y, vertex.z + elevation});
    return true;
}

bool PolygonsService::SetPolygonClosed(RVHandle object, bool closed) {
    Document& doc = m_current.Get();
    const ObjectId id = m_current.Resolve(object);
    const ObjectData* data = doc.Get(id);
    // Only 2D and 3D polygons qualify; any other type returns false before any edit is made.
    if (!data || (!data->As<PolygonData>() && !data->As<Polygon3DData>())) return false;
    ObjectData* edited = doc.Edit(id);
    // A 2D polygon keeps its closed flag on the outline, a 3D one on the polygon itself.
    if (PolygonData* polygon = edited->As<PolygonData>())
        polygon->outline.closed = closed;
    else
        edited->As<Polygon3DData>()->closed = closed;
    return true;
}

}  // namespace StandIn
