#include <cmath>
#include <map>

#include "CurrentDocument.h"
#include "GeometryObjects.h"
#include "Replicas.h"
#include "sdk/EngineSDK.h"

namespace StandIn {
namespace {

constexpr int kMaxDepth = 64;

RVPoint2D Plan(const RVTransformMatrix& m, const RVPoint2D& p) {
    const RVPoint3D q = m.TransformPoint({p.x, p.y, 0});
    return {q.x, q.y};
}

void MapOutline(Geometry::Outline2D& outline, const RVTransformMatrix& m) {
    for (Geometry::OutlineVertex& v : outline.vertices) v.point = Plan(m, v.point);
}

bool IsPlanMove(const RVTransformMatrix& m) {
    RVTransformMatrix rest = m;
    rest.offset = {};
    return rest == RVTransformMatrix{};
}

// Maps the vertices of an object that keeps its own, in plan for 2D ones; a
// box-shaped object only follows a move. False for anything else: objects
// placed by their matrix.
bool MapVertices(ObjectData& data, const RVTransformMatrix& m) {
    if (ShapeData* shape = data.As<ShapeData>()) {
        if (!IsPlanMove(m)) return false;
        const RVPoint3D& d = m.offset;
        shape->box = {shape->box.top + d.y, shape->box.left + d.x, shape->box.bottom + d.y, shape->box.right + d.x};
    } else if (TextData* text = data.As<TextData>()) {
        // A text follows moves and turns in the plan by its anchor and
        // rotation; anything else (a mirror, a slant) goes to its placement.
        const bool planTurn = m.row3 == RVVector3D{0, 0, 1} && m.row1.z == 0 && m.row2.z == 0 &&
                              std::abs(m.row1.x - m.row2.y) < 1e-12 && std::abs(m.row1.y + m.row2.x) < 1e-12 &&
                              std::abs(std::hypot(m.row1.x, m.row1.y) - 1) < 1e-12;
        if (!planTurn) return false;
        text->block.location = Plan(m, text->block.location);
        text->block.rotation += std::atan2(m.row1.y, m.row1.x) * 180 / 3.14159265358979323846;
    } else if (LineData* line = data.As<LineData>()) {
        for (RVPoint3D& p : line->points) {
            const RVPoint2D q = Plan(m, {p.x, p.y});
            p = {q.x, q.y, p.z};
        }
    } else if (PolygonData* polygon = data.As<PolygonData>()) {
        MapOutline(polygon->outline, m);
        for (Geometry::Outline2D& hole : polygon->holes) MapOutline(hole, m);
    } else if (LocusData* locus = data.As<LocusData>()) {
        if (data.type == RVObjectType::kLocus2D) {
            const RVPoint2D q = Plan(m, {locus->point.x, locus->point.y});
            locus->point = {q.x, q.y, 0};
        } else {
            locus->point = m.TransformPoint(locus->point);
        }
    } else if (Polygon3DData* polygon3D = data.As<Polygon3DData>()) {
        for (RVPoint3D& p : polygon3D->vertices) p = m.TransformPoint(p);
    } else if (CurveData* curve = data.As<CurveData>()) {
        curve->curve = Geometry::Transformed(curve->curve, m);
    } else {
        return false;
    }
    return true;
}

// Applies the matrix after what the object has: vertices mapped, groups'
// members each, everything else its placement composed.
void Apply(Document& doc, ObjectId id, const RVTransformMatrix& m, int depth = 0) {
    ObjectData* data = doc.Edit(id);
    if (!data || depth > kMaxDepth) return;
    if (data->type == RVObjectType::kGroup) {
        const std::vector<ObjectId> members = data->members;
        for (ObjectId member : members) Apply(doc, member, m, depth + 1);
        return;
    }
    // Vertices are mapped only while no placement stands between them and
    // the container; otherwise the placement takes the matrix after it.
    if (data->matrix == RVTransformMatrix{} && MapVertices(*data, m)) return;
    data->matrix = m.After(data->matrix);
}

RVTransformMatrix Move(double dx, double dy, double dz) {
    RVTransformMatrix m;
    m.offset = {dx, dy, dz};
    return m;
}

bool IsRightAngle(double degrees) { return std::abs(std::remainder(degrees, 90.0)) < 1e-9; }

// The box turned by a multiple of a right angle about the point.
RVRect2D TurnedBox(const RVRect2D& box, const RVTransformMatrix& m) {
    const RVPoint2D a = Plan(m, {box.left, box.bottom}), b = Plan(m, {box.right, box.top});
    return {std::max(a.y, b.y), std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x)};
}

}  // namespace

bool EditingService::MoveObject3D(RVHandle object, double dx, double dy, double dz, bool) {
    Document& doc = m_current.Get();
    const ObjectId id = m_current.Resolve(object);
    if (!doc.Get(id) || !std::isfinite(dx) || !std::isfinite(dy) || !std::isfinite(dz)) return false;
    Apply(doc, id, Move(dx, dy, dz));
    return true;
}

bool EditingService::MoveObject2D(RVHandle object, double dx, double dy) {
    return MoveObject3D(object, dx, dy, 0, false);
}

RVHandle EditingService::RotateObjectAboutPoint(RVHandle object, const RVPoint2D& center, double degrees) {
    Document& doc = m_current.Get();
    const ObjectId id = m_current.Resolve(object);
    ObjectData* data = doc.Edit(id);
    if (!data || !std::isfinite(degrees) || !std::isfinite(center.x) || !std::isfinite(center.y)) return nullptr;
    RVTransformMatrix turn;
    turn.RotateAboutPoint(0, 0, degrees, {center.x, center.y, 0});
    ShapeData* shape = data->As<ShapeData>();
    if (!shape) {
        Apply(doc, id, turn);
        return object;
    }
    const bool circle =
        std::abs(std::abs(shape->box.right - shape->box.left) - std::abs(shape->box.top - shape->box.bottom)) < 1e-9 &&
        data->type == RVObjectType::kOval;
    if (IsRightAngle(degrees) || circle) {
        const RVPoint2D mid =
            Plan(turn, {(shape->box.left + shape->box.right) / 2, (shape->box.top + shape->box.bottom) / 2});
        const RVRect2D turned = TurnedBox(shape->box, turn);
        if (circle && !IsRightAngle(degrees)) {
            const double hx = (shape->box.right - shape->box.left) / 2, hy = (shape->box.top - shape->box.bottom) / 2;
            shape->box = {mid.y + hy, mid.x - hx, mid.y - hy, mid.x + hx};
        } else {
            shape->box = turned;
            if (std::abs(std::remainder(degrees, 180.0)) > 1e-9) std::swap(shape->cornerX, shape->cornerY);
        }
        if (data->type == RVObjectType::kArc) shape->startAngle += degrees;
        return object;
    }
    // Turned by another angle a box-shaped object keeps no box: it becomes a
    // polygon (an arc a polyline along it) in its place.
    PolygonData polygon;
    if (auto converted = PolygonOf(*data)) {
        polygon = std::move(*converted);
    } else {
        for (const RVPoint3D& p : OutlinePointsOf(*data)) polygon.outline.vertices.push_back({{p.x, p.y}, 0});
    }
    MapOutline(polygon.outline, turn);
    for (Geometry::Outline2D& hole : polygon.holes) MapOutline(hole, turn);
    const ObjectId container = data->parent;
    const Document::Place place = doc.PlaceOf(id);
    const int64_t position = place.attached ? -1 : place.position;
    const TXString name = data->name;
    const int32_t classId = data->classId;
    const DrawAttributes attributes = data->attributes;
    const ObjectId made = doc.Create(PolygonTypeFor(polygon.outline), 0);
    ObjectData* replacement = doc.Edit(made);
    *replacement->As<PolygonData>() = std::move(polygon);
    replacement->classId = classId;
    replacement->attributes = attributes;
    doc.Remove(id);
    if (doc.Alive(container)) doc.Move(made, container, position);
    doc.Rename(made, name);
    return doc.ToHandle(made);
}

bool EditingService::TransformObject(RVHandle object, const RVTransformMatrix& matrix, bool, bool) {
    Document& doc = m_current.Get();
    const ObjectId id = m_current.Resolve(object);
    if (!id) return false;
    Apply(doc, id, matrix);
    return true;
}

RVHandle EditingService::DuplicateObject(RVHandle object) {
    Document& doc = m_current.Get();
    const ObjectId top = m_current.Resolve(object);
    if (!top || top == doc.Root() || top == doc.ResourceList()) return nullptr;
    std::map<ObjectId, ObjectId> copies;
    for (ObjectId old : doc.Subtree(top, true)) {
        const ObjectData source = *doc.Get(old);
        ObjectId made = 0;
        if (old == top) {
            made = doc.Create(source.type, doc.Alive(source.parent) ? source.parent : m_current.CreationContainer());
        } else {
            const ObjectData& parent = *doc.Get(source.parent);
            const bool attached = std::find(parent.aux.begin(), parent.aux.end(), old) != parent.aux.end();
            const ObjectId into = copies.at(source.parent);
            made = attached ? doc.CreateAux(source.type, into) : doc.Create(source.type, into);
        }
        copies[old] = made;
        ObjectData& copy = *doc.Edit(made);
        copy.classId = source.classId;
        copy.properties = source.properties;
        copy.chunks = source.chunks;
        copy.tagged = source.tagged;
        copy.matrix = source.matrix;
        copy.attributes = source.attributes;
        copy.state = source.state;
    }
    // The copy's own groups are the ones it follows.
    for (const auto& [old, made] : copies) {
        ParametricData* holder = doc.Edit(made)->As<ParametricData>();
        if (!holder) continue;
        for (ObjectId* group : {&holder->pathGroup, &holder->profileGroup, &holder->attachedGroup, &holder->storedGroup,
                                &holder->holeGroup})
            if (*group) *group = copies.count(*group) ? copies.at(*group) : 0;
        ForgetReplicaLinks(*holder);
    }
    // The copy of an attached object (a record) is free, to be attached
    // wherever the caller wants it; so is the copy of a free record, which no
    // container takes among its members.
    const ObjectData* source = doc.Get(top);
    const ObjectData* owner = source ? doc.Get(source->parent) : nullptr;
    const bool attached = owner && std::find(owner->aux.begin(), owner->aux.end(), top) != owner->aux.end();
    if (attached || (source && source->As<RecordData>())) doc.Detach(copies.at(top));
    return doc.ToHandle(copies.at(top));
}

}  // namespace StandIn
