/*
 * Creates and edits NURBS curves in the current document and reads them back for the SDK's curve
 * calls. A curve starts with one control vertex in CreateNurbsCurve and grows through
 * AddNurbsVertex, which rebuilds the last piece on each call. Weights and knots are then changed
 * in place on a piece that PieceOf finds by index. Next to the geometry, CurveData keeps a degrees
 * list with the degree asked for each piece, and DegreeFor derives a piece's actual degree from
 * that and its vertex count. Conversion and path extraction get a shape from CurveOf and store it
 * as a new curve object through MakeCurve.
 */
#include <algorithm>
#include <cmath>

#include "CurrentDocument.h"
#include "GeometryObjects.h"
#include "sdk/EngineSDK.h"

namespace StandIn {
namespace {

// Highest degree CreateNurbsCurve accepts; the lowest is 1.
constexpr int16_t kHighestDegree = 3;

// False if any coordinate is NaN or infinite; the calls that take a vertex refuse such points.
bool Finite(const RVPoint3D& p) { return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z); }

// The degree a piece holds with its vertices: the asked one, or the highest
// its vertices allow.
int32_t DegreeFor(size_t vertices, int32_t asked) {
    // With 3 asked, one vertex gives max(1, min(3, 0)) = 1, three vertices give 2, and four or
    // more give 3.
    return std::max(1, std::min(asked, static_cast<int32_t>(vertices) - 1));
}

// Null for a null curve, a negative index or an index past the last piece, so callers need only
// test the result.
Geometry::NurbsPiece* PieceOf(CurveData* curve, int16_t piece) {
    if (!curve || piece < 0 || static_cast<size_t>(piece) >= curve->curve.pieces.size()) return nullptr;
    return &curve->curve.pieces[static_cast<size_t>(piece)];
}

// A new curve of the given shape as the last member of the container.
ObjectId MakeCurve(Document& doc, ObjectId container, Geometry::NurbsCurve curve, int32_t classId) {
    const ObjectId id = doc.Create(RVObjectType::kCurve, container);
    ObjectData* made = doc.Edit(id);
    CurveData* data = made->As<CurveData>();
    // Each piece's degree is recorded as its asked degree, and this loop must run before curve is
    // moved from below.
    for (const Geometry::NurbsPiece& piece : curve.pieces) data->degrees.push_back(piece.degree);
    data->curve = std::move(curve);
    made->classId = classId;
    return id;
}

}  // namespace

RVHandle CurvesService::CreateNurbsCurve(const RVPoint3D& first, int16_t vertexFlag, int16_t degree) {
    // Only control-vertex input with a degree from 1 to kHighestDegree and a finite point is
    // taken; anything else returns null and creates nothing.
    if (vertexFlag != kNurbsControlVertex || degree < 1 || degree > kHighestDegree || !Finite(first)) return nullptr;
    Document& doc = m_current.Get();
    const ObjectId container = m_current.CreationContainer();
    // The given z is relative to the creation container, so the container's elevation is added.
    const RVPoint3D start{first.x, first.y, first.z + ElevationOfContainer(doc, container)};
    const ObjectId id = doc.Create(RVObjectType::kCurve, container);
    CurveData* curve = doc.Edit(id)->As<CurveData>();
    // With one vertex the piece holds degree 1, while degrees keeps the asked degree so that later
    // vertices can raise the piece toward it.
    curve->curve.pieces.push_back(Geometry::MakePiece(DegreeFor(1, degree), {start}));
    curve->degrees.push_back(degree);
    return doc.ToHandle(id);
}

bool CurvesService::AddNurbsVertex(RVHandle curve, const RVPoint3D& vertex, int16_t vertexFlag) {
    Document& doc = m_current.Get();
    const ObjectId id = m_current.Resolve(curve);
    ObjectData* data = doc.Edit(id);
    CurveData* stored = data ? data->As<CurveData>() : nullptr;
    // Fails for non-curves, curves without pieces, other vertex flags or non-finite points,
    // leaving the curve as it was.
    if (!stored || stored->curve.pieces.empty() || vertexFlag != kNurbsControlVertex || !Finite(vertex)) return false;
    // Building the curve up vertex by vertex is making it.
    const double elevation = ElevationOfContainer(doc, LayerFrameOf(doc, id));
    Geometry::NurbsPiece& piece = stored->curve.pieces.back();
    // Vertices and weights are copied because the piece assigned from MakePiece replaces the old
    // one, knots included; the copied weights are put back afterwards.
    std::vector<RVPoint3D> vertices = piece.vertices;
    // The new vertex's z is lifted by the elevation of the container that LayerFrameOf gives for
    // the curve, and the vertex gets weight 1 below.
    vertices.push_back({vertex.x, vertex.y, vertex.z + elevation});
    std::vector<double> weights = piece.weights;
    weights.push_back(1);
    // The degree is recomputed from the asked degree: a curve asked for 3 holds degree 1 at two
    // vertices, 2 at three vertices and 3 from four on.
    const int32_t degree = DegreeFor(vertices.size(), stored->degrees.back());
    piece = Geometry::MakePiece(degree, std::move(vertices));
    piece.weights = std::move(weights);
    return true;
}

bool CurvesService::SetNurbsWeight(RVHandle curve, int16_t piece, int32_t vertex, double weight) {
    Geometry::NurbsPiece* stored = PieceOf(m_current.EditAs<CurveData>(curve), piece);
    if (!stored || vertex < 0 || static_cast<size_t>(vertex) >= stored->weights.size()) return false;
    // !(weight > 0) also rejects NaN, so zero, negative, NaN and infinite weights all fail.
    if (!(weight > 0) || !std::isfinite(weight)) return false;
    stored->weights[static_cast<size_t>(vertex)] = weight;
    return true;
}

bool CurvesService::SetNurbsKnot(RVHandle curve, int16_t piece, int32_t index, double value) {
    Geometry::NurbsPiece* stored = PieceOf(m_current.EditAs<CurveData>(curve), piece);
    // Only the index range and finiteness are checked before the knot is overwritten.
    if (!stored || index < 0 || static_cast<size_t>(index) >= stored->knots.size() || !std::isfinite(value))
        return false;
    stored->knots[static_cast<size_t>(index)] = value;
    return true;
}

int32_t CurvesService::GetNurbsPieceCount(RVHandle curve) {
    const CurveData* stored = m_current.ResolveAs<CurveData>(curve);
    // -1 marks a handle that is not a curve; a curve with no pieces gives 0.
    return stored ? static_cast<int32_t>(stored->curve.pieces.size()) : -1;
}

bool CurvesService::GetNurbsPiece(RVHandle curve, int16_t piece, RVNurbsPiece& out) {
    const Geometry::NurbsPiece* stored = PieceOf(m_current.EditAs<CurveData>(curve), piece);
    if (!stored) return false;
    // The piece's vectors are copied into out and its degree is narrowed to int16_t.
    out = {static_cast<int16_t>(stored->degree), stored->vertices, stored->weights, stored->knots};
    return true;
}

bool CurvesService::EvaluateCurveAt(RVHandle curve, double t, RVPoint3D& point) {
    const ObjectData* data = m_current.ResolveAs(curve);
    // Only curve objects are evaluated; point is written only when evaluation gives a value.
    if (!data || !data->As<CurveData>()) return false;
    const auto shape = CurveOf(*data);
    const auto at = shape ? Geometry::EvaluateCurve(*shape, t) : std::nullopt;
    if (!at) return false;
    point = *at;
    return true;
}

// The flag argument is unused. The source object is left in place, and a new curve with its shape
// and class is made.
RVHandle CurvesService::ConvertToNurbsCurve(RVHandle object, int16_t) {
    Document& doc = m_current.Get();
    const ObjectData* data = doc.ResolveAs(object);
    if (!data) return nullptr;
    auto shape = CurveOf(*data);
    if (!shape) return nullptr;
    // The new curve goes beside the source while the source's parent still exists, and otherwise
    // into the creation container.
    const ObjectId container = doc.Alive(data->parent) ? data->parent : m_current.CreationContainer();
    return doc.ToHandle(MakeCurve(doc, container, std::move(*shape), data->classId));
}

RVHandle CurvesService::GetObjectPathCurve(RVHandle object) {
    Document& doc = m_current.Get();
    const ObjectId id = m_current.Resolve(object);
    const ObjectData* data = doc.Get(id);
    const ParametricData* holder = data ? data->As<ParametricData>() : nullptr;
    // The path group counts only when it is a direct child of the object, and its first member is
    // taken as the path.
    const ObjectData* group = holder ? doc.Get(holder->pathGroup) : nullptr;
    if (group && group->parent != id) group = nullptr;
    const ObjectData* path = group && !group->members.empty() ? doc.Get(group->members.front()) : nullptr;
    auto shape = path ? CurveOf(*path) : std::nullopt;
    if (!shape) return nullptr;
    // Made inside the object, where its coordinates hold.
    return doc.ToHandle(MakeCurve(doc, id, std::move(*shape), path->classId));
}

}  // namespace StandIn
