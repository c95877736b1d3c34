#include "DrawingViews.h"

#include <algorithm>
#include <optional>

#include "GeometryObjects.h"
#include "geometry/Outline.h"
#include "sdk/SDKTypes.h"

namespace StandIn {
namespace {

constexpr int kMaxDepth = 64;

RVTransformMatrix Lift(double elevation) {
    RVTransformMatrix m;
    m.offset.z = elevation;
    return m;
}

// What a placed object shows: a parametric object its members, a symbol its
// definition's.
const std::vector<ObjectId>* ShownMembers(const Document& doc, const ObjectData& data) {
    if (const SymbolData* symbol = data.As<SymbolData>()) {
        const ObjectData* definition = doc.Get(symbol->definition);
        return definition ? &definition->members : nullptr;
    }
    return &data.members;
}

// Walks the members of a container drawn by `placement`. `layerElevation`
// is set while the members lie in a layer's coordinates: a placed object met
// there stands on the layer's elevation.
template <typename Visit>
void Walk(const Document& doc, const std::vector<ObjectId>& members, const RVTransformMatrix& placement,
          std::optional<double> layerElevation, int depth, Visit& visit) {
    if (depth > kMaxDepth) return;
    for (ObjectId id : members) {
        const ObjectData* data = doc.Get(id);
        if (!data) continue;
        if (data->type == RVObjectType::kGroup) {
            Walk(doc, data->members, placement.After(data->matrix), layerElevation, depth + 1, visit);
        } else if (IsPlacedKind(data->type)) {
            const RVTransformMatrix base = layerElevation ? Lift(*layerElevation).After(placement) : placement;
            if (const auto* shown = ShownMembers(doc, *data))
                Walk(doc, *shown, base.After(data->matrix), std::nullopt, depth + 1, visit);
        } else {
            visit(id, *data, placement);
        }
    }
}

template <typename Visit>
void WalkDrawing(const Document& doc, Visit visit) {
    const ObjectData* root = doc.Get(doc.Root());
    if (!root) return;
    for (ObjectId layer : root->members) {
        const ObjectData* data = doc.Get(layer);
        if (!data || data->type != RVObjectType::kLayer) continue;
        Walk(doc, data->members, {}, ElevationOfContainer(doc, layer), 0, visit);
    }
}

void Include(Geometry::Box3D& box, const RVPoint3D& p) {
    if (box.Empty()) {
        box.min = box.max = p;
        return;
    }
    box.min = {std::min(box.min.x, p.x), std::min(box.min.y, p.y), std::min(box.min.z, p.z)};
    box.max = {std::max(box.max.x, p.x), std::max(box.max.y, p.y), std::max(box.max.z, p.z)};
}

void Include(Geometry::Box3D& box, const Geometry::Box3D& other, const RVTransformMatrix& m) {
    if (other.Empty()) return;
    for (double x : {other.min.x, other.max.x})
        for (double y : {other.min.y, other.max.y})
            for (double z : {other.min.z, other.max.z}) Include(box, m.TransformPoint({x, y, z}));
}

Geometry::Box3D LocalBounds(const Document& doc, SolidCache& solids, ObjectId id, double elevation, int depth) {
    Geometry::Box3D box;
    const ObjectData* data = doc.Get(id);
    if (!data || depth > kMaxDepth || Is2DKind(data->type)) return box;
    if (IsBodyKind(data->type)) return solids.BoundsOf(doc, id);
    if (data->type == RVObjectType::kGroup) {
        for (ObjectId m : data->members) Include(box, LocalBounds(doc, solids, m, elevation, depth + 1), data->matrix);
        return box;
    }
    if (IsPlacedKind(data->type)) {
        const auto* shown = ShownMembers(doc, *data);
        if (!shown) return box;
        const RVTransformMatrix placement = Lift(elevation).After(data->matrix);
        for (ObjectId m : *shown) Include(box, LocalBounds(doc, solids, m, 0, depth + 1), placement);
        return box;
    }
    for (const RVPoint3D& p : OutlinePointsOf(*data)) Include(box, data->matrix.TransformPoint(p));
    return box;
}

std::vector<RVPoint2D> Ring(const Geometry::Outline2D& outline, const RVTransformMatrix& m) {
    std::vector<RVPoint2D> ring;
    for (const RVPoint2D& p : Geometry::OutlinePoints(outline)) {
        const RVPoint3D q = m.TransformPoint({p.x, p.y, 0});
        ring.push_back({q.x, q.y});
    }
    return ring;
}

}  // namespace

std::vector<PlacedSolid> DrawingSolids(const Document& doc, SolidCache& solids) {
    std::vector<PlacedSolid> out;
    WalkDrawing(doc, [&](ObjectId id, const ObjectData& data, const RVTransformMatrix& placement) {
        if (!IsBodyKind(data.type)) return;
        const Geometry::Solid& solid = solids.Of(doc, id);
        if (solid.Empty()) return;
        out.push_back({id, placement == RVTransformMatrix{} ? solid : solid.Transformed(placement)});
    });
    return out;
}

std::vector<Geometry::PlanItem> DrawingPlan(const Document& doc) {
    std::vector<Geometry::PlanItem> items;
    WalkDrawing(doc, [&](ObjectId, const ObjectData& data, const RVTransformMatrix& placement) {
        if (!Is2DKind(data.type) || data.type == RVObjectType::kLocus2D) return;
        Geometry::PlanItem item;
        item.title = data.name.str();
        const RVTransformMatrix m = placement.After(data.matrix);
        if (const PolygonData* polygon = data.As<PolygonData>()) {
            item.closed = polygon->outline.closed;
            item.rings.push_back(Ring(polygon->outline, m));
            for (const Geometry::Outline2D& hole : polygon->holes) item.rings.push_back(Ring(hole, m));
        } else {
            item.closed = data.type != RVObjectType::kLine2D && data.type != RVObjectType::kArc;
            std::vector<RVPoint2D> ring;
            for (const RVPoint3D& p : OutlinePointsOf(data)) {
                const RVPoint3D q = m.TransformPoint(p);
                ring.push_back({q.x, q.y});
            }
            if (item.closed && ring.size() > 1 && ring.front() == ring.back()) ring.pop_back();
            item.rings.push_back(std::move(ring));
        }
        item.filled = item.closed && data.attributes.fill != RVFillStyle::kNone;
        items.push_back(std::move(item));
    });
    return items;
}

Geometry::Box3D Bounds3DOf(const Document& doc, SolidCache& solids, ObjectId id) {
    const ObjectId layer = LayerFrameOf(doc, id);
    return LocalBounds(doc, solids, id, layer ? ElevationOfContainer(doc, layer) : 0, 0);
}

}  // namespace StandIn
