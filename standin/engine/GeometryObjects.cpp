/*
 * Derives each document object's geometry from its stored data. CurveOf gives a curve, ProfileOf a
 * closed region, PolygonOf a 2D outline with holes, and OutlinePointsOf the points used for
 * bounds. Shape objects keep only a box and angles, so helpers rebuild their curve or outline from
 * the object type. Most results have the object's matrix applied, which is skipped when it equals
 * the default matrix. OutlinePointsOf returns points before placement. Other helpers classify
 * object types and find the layer whose elevation and coordinates an object shares.
 */
#include "GeometryObjects.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "geometry/Outline.h"
#include "sdk/SDKTypes.h"

namespace StandIn {
namespace {

using namespace Geometry;

// Stored arc angles are in degrees, and the curve builders take radians.
constexpr double kDegrees = std::numbers::pi / 180.0;

// The identity is taken to be a default-constructed matrix. Any other matrix counts as a
// placement.
bool IsIdentity(const RVTransformMatrix& m) { return m == RVTransformMatrix{}; }

NurbsCurve Placed(NurbsCurve curve, const RVTransformMatrix& m) {
    if (IsIdentity(m)) return curve;
    return Transformed(curve, m);
}

// The arc is elliptic, inscribed in its box. For left 0, right 10, top 4 and bottom 0, the centre
// is (5, 2) with radii 5 and 2. abs() lets the radii stay positive for a box given in either
// orientation.
NurbsCurve ArcCurve(const ShapeData& shape) {
    const RVRect2D& b = shape.box;
    const RVPoint3D center{(b.left + b.right) / 2, (b.top + b.bottom) / 2, 0};
    return {{EllipticArcPiece(center, std::abs(b.right - b.left) / 2, std::abs(b.top - b.bottom) / 2,
                              shape.startAngle * kDegrees, shape.sweepAngle * kDegrees)}};
}

// The closed outline of a box-shaped object; nothing for an arc.
std::optional<NurbsCurve> BoxCurve(int16_t type, const ShapeData& shape) {
    // Arcs and other types fall to the default case, so they have no closed box outline.
    switch (type) {
        case RVObjectType::kRectangle:
            return RectangleCurve(shape.box);
        case RVObjectType::kRoundedRectangle:
            return RoundedRectangleCurve(shape.box, shape.cornerX, shape.cornerY);
        case RVObjectType::kOval:
            return OvalCurve(shape.box);
        default:
            return std::nullopt;
    }
}

std::optional<Outline2D> BoxOutline(int16_t type, const ShapeData& shape) {
    switch (type) {
        case RVObjectType::kRectangle:
            return RectangleOutline(shape.box);
        case RVObjectType::kRoundedRectangle:
            return RoundedRectangleOutline(shape.box, shape.cornerX, shape.cornerY);
        case RVObjectType::kOval:
            return OvalOutline(shape.box);
        default:
            return std::nullopt;
    }
}

bool IsClosedCurve(const NurbsCurve& curve) {
    // IsValidCurve must pass before the first and last vertices are read.
    if (!IsValidCurve(curve)) return false;
    const RVPoint3D a = curve.pieces.front().vertices.front();
    const RVPoint3D b = curve.pieces.back().vertices.back();
    // Closed means the endpoints lie within 1e-9 in 3D distance.
    return std::hypot(a.x - b.x, a.y - b.y, a.z - b.z) < 1e-9;
}

// The outline placed in plan by the matrix (rotations and moves about z; a
// turned arc vertex stays an arc of the same radius).
Outline2D PlacedOutline(Outline2D outline, const RVTransformMatrix& m) {
    // Only vertex positions are mapped and z is dropped. Arc radii stay as stored, which holds for
    // the plan rotations and moves the header describes.
    if (IsIdentity(m)) return outline;
    for (OutlineVertex& v : outline.vertices) {
        const RVPoint3D p = m.TransformPoint({v.point.x, v.point.y, 0});
        v.point = {p.x, p.y};
    }
    return outline;
}

}  // namespace

double ElevationOfContainer(const Document& doc, ObjectId container) {
    const ObjectData* data = doc.Get(container);
    const LayerData* layer = data ? data->As<LayerData>() : nullptr;
    // A missing object or any container other than a layer gives 0.
    return layer ? layer->elevation : 0;
}

ObjectId LayerFrameOf(const Document& doc, ObjectId id) {
    const ObjectData* data = doc.Get(id);
    // Walks up through groups only. Any other parent type, or a missing parent, stops with 0. The
    // depth cap of 256 also ends in 0, so a parent loop cannot run forever. A missing starting
    // object skips the loop and returns 0.
    for (int depth = 0; data && depth < 256; ++depth) {
        const ObjectData* parent = doc.Get(data->parent);
        if (!parent) return 0;
        if (parent->type == RVObjectType::kLayer) return data->parent;
        if (parent->type != RVObjectType::kGroup) return 0;
        data = parent;
    }
    return 0;
}

bool IsPlacedKind(int16_t type) { return type == RVObjectType::kParametric || type == RVObjectType::kSymbol; }

bool Is2DKind(int16_t type) {
    switch (type) {
        case RVObjectType::kLine2D:
        case RVObjectType::kRectangle:
        case RVObjectType::kOval:
        case RVObjectType::kPolygon2D:
        case RVObjectType::kArc:
        case RVObjectType::kRoundedRectangle:
        case RVObjectType::kLocus2D:
        case RVObjectType::kText:
        case RVObjectType::kPolyline2D:
            return true;
        default:
            return false;
    }
}

bool IsBodyKind(int16_t type) {
    return type == RVObjectType::kExtrusion || type == RVObjectType::kSweep || type == RVObjectType::kSolid ||
           type == RVObjectType::kWall || type == RVObjectType::kSolidBody;
}

std::optional<NurbsCurve> CurveOf(const ObjectData& data) {
    std::optional<NurbsCurve> curve;
    // The first matching data kind wins. A line counts only with exactly two points, and a line
    // with any other count falls through to the other kinds.
    if (const LineData* line = data.As<LineData>(); line && line->points.size() == 2)
        curve = PolylineCurve(line->points, false);
    else if (const ShapeData* shape = data.As<ShapeData>())
        curve = data.type == RVObjectType::kArc ? ArcCurve(*shape) : BoxCurve(data.type, *shape);
    else if (const PolygonData* polygon = data.As<PolygonData>())
        curve = OutlineCurve(polygon->outline);
    else if (const Polygon3DData* polygon3D = data.As<Polygon3DData>())
        curve = PolylineCurve(polygon3D->vertices, polygon3D->closed);
    else if (const CurveData* nurbs = data.As<CurveData>())
        curve = nurbs->curve;
    // Kinds with no curve, and curves without pieces, give nothing.
    if (!curve || curve->pieces.empty()) return std::nullopt;
    return Placed(std::move(*curve), data.matrix);
}

std::optional<Profile> ProfileOf(const ObjectData& data) {
    Profile profile;
    if (const ShapeData* shape = data.As<ShapeData>()) {
        auto outer = BoxCurve(data.type, *shape);
        // Arcs have a ShapeData but no closed box curve, so they yield no profile.
        if (!outer) return std::nullopt;
        profile.outer = Placed(std::move(*outer), data.matrix);
    } else if (const PolygonData* polygon = data.As<PolygonData>()) {
        // An open polygon or polyline has no region.
        if (!polygon->outline.closed) return std::nullopt;
        profile.outer = Placed(OutlineCurve(polygon->outline), data.matrix);
        // Holes take the same placement as the outer curve.
        for (const Outline2D& hole : polygon->holes) profile.holes.push_back(Placed(OutlineCurve(hole), data.matrix));
    } else if (data.As<CurveData>() || data.As<Polygon3DData>()) {
        auto curve = CurveOf(data);
        if (!curve || !IsClosedCurve(*curve)) return std::nullopt;
        // CurveOf already applied the matrix, so it is not applied again here.
        profile.outer = std::move(*curve);
    } else {
        return std::nullopt;
    }
    // Every branch that built an outer curve must still pass validity.
    if (!IsValidCurve(profile.outer)) return std::nullopt;
    return profile;
}

std::optional<PolygonData> PolygonOf(const ObjectData& data) {
    PolygonData polygon;
    if (const ShapeData* shape = data.As<ShapeData>()) {
        auto outline = BoxOutline(data.type, *shape);
        // Arcs return here, since BoxOutline gives nothing for them.
        if (!outline) return std::nullopt;
        polygon.outline = std::move(*outline);
    } else if (const PolygonData* source = data.As<PolygonData>()) {
        polygon = *source;
    } else {
        return std::nullopt;
    }
    // Both the converted shapes and the copied polygons get the placement, holes included.
    polygon.outline = PlacedOutline(std::move(polygon.outline), data.matrix);
    for (Outline2D& hole : polygon.holes) hole = PlacedOutline(std::move(hole), data.matrix);
    return polygon;
}

std::vector<RVPoint3D> OutlinePointsOf(const ObjectData& data) {
    // A locus gives its one point. Text gives its layout box corners at z 0.
    if (const LocusData* locus = data.As<LocusData>()) return {locus->point};
    if (const TextData* text = data.As<TextData>()) {
        const RVTextLayout::Corners corners = RVTextLayout::CornersOf(text->block);
        std::vector<RVPoint3D> points;
        for (const RVPoint2D& p : corners.points) points.push_back({p.x, p.y, 0});
        return points;
    }
    if (const LineData* line = data.As<LineData>()) return line->points;
    if (const Polygon3DData* polygon3D = data.As<Polygon3DData>()) return polygon3D->vertices;
    std::optional<NurbsCurve> curve;
    if (const ShapeData* shape = data.As<ShapeData>())
        curve = data.type == RVObjectType::kArc ? ArcCurve(*shape) : BoxCurve(data.type, *shape);
    else if (const PolygonData* polygon = data.As<PolygonData>())
        curve = OutlineCurve(polygon->outline);
    else if (const CurveData* nurbs = data.As<CurveData>())
        curve = nurbs->curve;
    // Unknown kinds, arcs' boxes aside, yield an empty list. Curves are sampled into points.
    return curve ? SampleCurve(*curve) : std::vector<RVPoint3D>{};
}

// Any vertex with a positive radius makes the outline a polyline, otherwise a polygon.
int16_t PolygonTypeFor(const Outline2D& outline) {
    const bool arcs = std::any_of(outline.vertices.begin(), outline.vertices.end(),
                                  [](const OutlineVertex& v) { return v.radius > 0; });
    return arcs ? RVObjectType::kPolyline2D : RVObjectType::kPolygon2D;
}

}  // namespace StandIn
