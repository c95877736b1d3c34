/*
 * Turns the document's drawing into solids, plan items, 3D boxes and a count of drawn objects.
 * Walk carries the combined placement down through groups, walls and placed objects, stands a
 * placed object met in a layer's coordinates on that layer's elevation, and hands each wall and
 * each leaf object to a visitor. WalkDrawing runs Walk over every layer of the root, but only
 * after CountDrawn finds the drawing within kMostDrawnObjects. BoxWalk and CopyCount work out each
 * symbol definition once per walk, so definitions that nest instances of one another are not
 * walked once per copy.
 */
#include "DrawingViews.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string_view>
#include <unordered_map>

#include "GeometryObjects.h"
#include "Symbols.h"
#include "geometry/Outline.h"
#include "sdk/SDKTypes.h"

namespace StandIn {
namespace {

// Each recursion here returns early past this depth, so deeper members are dropped and a cycle of
// containers cannot recurse without end.
constexpr int kMaxDepth = 64;

// A default matrix with only its z offset set; it raises a placed object onto its layer's
// elevation.
RVTransformMatrix Lift(double elevation) {
    RVTransformMatrix m;
    m.offset.z = elevation;
    return m;
}

// What a placed object shows: a parametric object its members, a symbol its
// definition's.
const std::vector<ObjectId>* ShownMembers(const Document& doc, const ObjectData& data) {
    // A symbol whose definition is gone gives null, and the walker then draws nothing for it.
    if (const SymbolData* symbol = data.As<SymbolData>()) {
        const ObjectData* definition = doc.Get(symbol->definition);
        return definition ? &definition->members : nullptr;
    }
    return &data.members;
}

// Walks the members of a container drawn by `placement`. `layerElevation`
// is set while the members lie in a layer's coordinates: a placed object met
// there stands on the layer's elevation. `instance` is the innermost symbol
// instance whose definition is being walked (0 outside any), whose records
// the definition's linked texts show.
template <typename Visit>
void Walk(const Document& doc, const std::vector<ObjectId>& members, const RVTransformMatrix& placement,
          std::optional<double> layerElevation, ObjectId instance, int depth, Visit& visit) {
    // Past kMaxDepth the members are dropped without notice.
    if (depth > kMaxDepth) return;
    for (ObjectId id : members) {
        const ObjectData* data = doc.Get(id);
        if (!data) continue;
        // A group is never visited itself; its members take the group's matrix and keep the layer
        // elevation, because they still lie in the layer's coordinates.
        if (data->type == RVObjectType::kGroup) {
            Walk(doc, data->members, placement.After(data->matrix), layerElevation, instance, depth + 1, visit);
        } else if (data->type == RVObjectType::kWall) {
            // A wall keeps absolute heights; what is inserted into it lies in
            // its coordinates.
            visit(id, *data, placement, instance);
            // The wall is visited, then its inserted members are walked with no layer elevation,
            // so a placed object inside a wall is not raised a second time.
            Walk(doc, data->members, placement.After(data->matrix), std::nullopt, instance, depth + 1, visit);
        } else if (IsPlacedKind(data->type)) {
            // The layer lift applies only when the placed object lies directly in layer
            // coordinates, possibly through groups; inside a wall or another placed object the
            // elevation is already unset.
            const RVTransformMatrix base = layerElevation ? Lift(*layerElevation).After(placement) : placement;
            // A symbol becomes the instance whose records its definition's linked texts show; any
            // other placed kind passes the enclosing instance on, so it still reaches texts nested
            // deeper.
            const ObjectId shownBy = data->As<SymbolData>() ? id : instance;
            if (const auto* shown = ShownMembers(doc, *data))
                Walk(doc, *shown, base.After(data->matrix), std::nullopt, shownBy, depth + 1, visit);
        } else {
            // Leaves get their container's placement, not their own matrix; the plan visitor
            // applies data.matrix itself.
            visit(id, *data, placement, instance);
        }
    }
}

// Declared ahead so WalkDrawing can check the count before walking.
uint64_t CountDrawn(const Document& doc);

// Visits every object the drawing shows, or nothing when it shows too many.
template <typename Visit>
void WalkDrawing(const Document& doc, Visit visit) {
    const ObjectData* root = doc.Get(doc.Root());
    // The count is checked before any visit, so an over-large drawing gives an empty result rather
    // than a partial one; DrawingRefusal states the reason.
    if (!root || CountDrawn(doc) > kMostDrawnObjects) return;
    for (ObjectId layer : root->members) {
        const ObjectData* data = doc.Get(layer);
        // Only layer members of the root are walked, each from a default placement with its own
        // elevation, no instance and depth 0.
        if (!data || data->type != RVObjectType::kLayer) continue;
        Walk(doc, data->members, {}, ElevationOfContainer(doc, layer), 0, 0, visit);
    }
}

void Include(Geometry::Box3D& box, const RVPoint3D& p) {
    // An empty box takes its first point as both corners; after that each axis widens separately.
    if (box.Empty()) {
        box.min = box.max = p;
        return;
    }
    box.min = {std::min(box.min.x, p.x), std::min(box.min.y, p.y), std::min(box.min.z, p.z)};
    box.max = {std::max(box.max.x, p.x), std::max(box.max.y, p.y), std::max(box.max.z, p.z)};
}

// All eight corners are transformed, so a turned box yields the axis-aligned box around it in the
// new coordinates.
void Include(Geometry::Box3D& box, const Geometry::Box3D& other, const RVTransformMatrix& m) {
    if (other.Empty()) return;
    for (double x : {other.min.x, other.max.x})
        for (double y : {other.min.y, other.max.y})
            for (double z : {other.min.z, other.max.z}) Include(box, m.TransformPoint({x, y, z}));
}

// The box of what an object draws in 3D, in its container's coordinates. A
// symbol draws its definition, whose box is worked out once per walk however
// many instances show it: definitions that nest instances of one another
// would otherwise be walked once per copy.
class BoxWalk {
public:
    BoxWalk(const Document& doc, SolidCache& solids) : m_doc(doc), m_solids(solids) {}

    Geometry::Box3D Of(ObjectId id, double elevation, int depth) {
        Geometry::Box3D box;
        const ObjectData* data = m_doc.Get(id);
        // 2D kinds add nothing to a 3D box; bodies take their bounds from the solid cache.
        if (!data || depth > kMaxDepth || Is2DKind(data->type)) return box;
        if (IsBodyKind(data->type)) return m_solids.BoundsOf(m_doc, id);
        if (data->type == RVObjectType::kGroup) {
            // `elevation` passes into a group unchanged, since a group's members still stand in
            // the layer's coordinates.
            for (ObjectId m : data->members) Include(box, Of(m, elevation, depth + 1), data->matrix);
            return box;
        }
        if (IsPlacedKind(data->type)) {
            // Members below a placed object get elevation 0: only the outermost placed object is
            // lifted.
            const RVTransformMatrix placement = Lift(elevation).After(data->matrix);
            if (const SymbolData* symbol = data->As<SymbolData>()) {
                Include(box, Definition(symbol->definition, depth), placement);
                return box;
            }
            for (ObjectId m : data->members) Include(box, Of(m, 0, depth + 1), placement);
            return box;
        }
        // Other kinds contribute their outline points through their own matrix.
        for (const RVPoint3D& p : OutlinePointsOf(*data)) Include(box, data->matrix.TransformPoint(p));
        return box;
    }

private:
    // The box of the definition's members in its own coordinates; its
    // members lie one level below the instance at `depth`.
    Geometry::Box3D Definition(ObjectId id, int depth) {
        // Cached by definition id alone, so every later instance reuses the first box found.
        if (const auto it = m_definitions.find(id); it != m_definitions.end()) return it->second;
        Geometry::Box3D box;
        if (const ObjectData* definition = m_doc.Get(id))
            for (ObjectId m : definition->members) Include(box, Of(m, 0, depth + 1), {});
        m_definitions.emplace(id, box);
        return box;
    }

    const Document& m_doc;
    SolidCache& m_solids;
    // Lives as long as the BoxWalk, which is one Bounds3DOf call.
    std::unordered_map<ObjectId, Geometry::Box3D> m_definitions;
};

// How many objects a walk of the drawing visits, each symbol definition
// counted once and its count taken for every instance; stops counting past
// `most`.
class CopyCount {
public:
    explicit CopyCount(const Document& doc, uint64_t most) : m_doc(doc), m_most(most) {}

    uint64_t Of(const std::vector<ObjectId>& members, int depth) {
        uint64_t count = 0;
        if (depth > kMaxDepth) return count;
        for (ObjectId id : members) {
            const ObjectData* data = m_doc.Get(id);
            if (!data) continue;
            // The counting matches what Walk visits: a symbol adds its definition's cached count,
            // groups and other placed kinds add only their members, and a wall adds itself plus
            // its inserted members. Example: definition A holds 10 leaves and B holds 5 instances
            // of A, so B counts 50; a layer with 5 instances of B counts 250, yet A is walked only
            // once.
            if (const SymbolData* symbol = data->As<SymbolData>())
                count += Definition(symbol->definition, depth + 1);
            else if (data->type == RVObjectType::kGroup || IsPlacedKind(data->type))
                count += Of(data->members, depth + 1);
            else if (data->type == RVObjectType::kWall)
                count += 1 + Of(data->members, depth + 1);
            else
                ++count;
            // Once past `most` the count returns most + 1, which keeps totals bounded; cached
            // definition counts may therefore also be capped at most + 1.
            if (count > m_most) return m_most + 1;
        }
        return count;
    }

private:
    uint64_t Definition(ObjectId id, int depth) {
        if (const auto it = m_definitions.find(id); it != m_definitions.end()) return it->second;
        const ObjectData* definition = m_doc.Get(id);
        const uint64_t count = definition ? Of(definition->members, depth) : 0;
        m_definitions.emplace(id, count);
        return count;
    }

    const Document& m_doc;
    uint64_t m_most;
    std::unordered_map<ObjectId, uint64_t> m_definitions;
};

uint64_t CountDrawn(const Document& doc) {
    const ObjectData* root = doc.Get(doc.Root());
    if (!root) return 0;
    CopyCount count(doc, kMostDrawnObjects);
    uint64_t total = 0;
    for (ObjectId layer : root->members) {
        const ObjectData* data = doc.Get(layer);
        if (!data || data->type != RVObjectType::kLayer) continue;
        // Capping after each layer keeps the sum from overflowing while still reporting more than
        // the limit.
        total = std::min(total + count.Of(data->members, 0), kMostDrawnObjects + 1);
    }
    return total;
}

// Plan rings drop z after the transform.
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
    WalkDrawing(doc, [&](ObjectId id, const ObjectData& data, const RVTransformMatrix& placement, ObjectId) {
        if (!IsBodyKind(data.type)) return;
        const Geometry::Solid& solid = solids.Of(doc, id);
        if (solid.Empty()) return;
        out.push_back({id, placement == RVTransformMatrix{} ? solid : solid.Placed(placement)});
    });
    return out;
}

namespace {

// A text as the plan shows it: its box placed, and its lines at its anchor
// placed, turned by its rotation and the placement's turn in the plan.
Geometry::PlanItem TextItem(const RVTextBlock& block, const RVTransformMatrix& m, std::string title) {
    Geometry::PlanItem item;
    item.title = std::move(title);
    item.closed = true;
    std::vector<RVPoint2D> ring;
    for (const RVPoint2D& p : RVTextLayout::CornersOf(block).points) {
        const RVPoint3D q = m.TransformPoint({p.x, p.y, 0});
        ring.push_back({q.x, q.y});
    }
    item.rings.push_back(std::move(ring));
    Geometry::PlanText& text = item.text;
    text.shown = true;
    for (std::string_view line : RVTextLayout::LinesOf(block.text.str(), block.wrap, block.size, block.width))
        text.lines.emplace_back(line);
    const RVPoint3D anchor = m.TransformPoint({block.location.x, block.location.y, 0});
    text.anchor = {anchor.x, anchor.y};
    text.box = RVTextLayout::BoxAtAnchor(block);
    text.size = block.size;
    // Degrees: the text's own rotation plus the angle of the matrix's first row, converted from
    // radians; a row of (0, 1) adds 90.
    text.rotation = block.rotation + std::atan2(m.row1.y, m.row1.x) * 180 / 3.14159265358979323846;
    text.horizontal = block.horizontal;
    return item;
}

// A wall as the plan shows it: its footprint, unfilled.
Geometry::PlanItem WallItem(const WallData& wall, const RVTransformMatrix& m, std::string title) {
    Geometry::PlanItem item;
    item.title = std::move(title);
    item.closed = true;
    // (ax, ay) is the wall's normal scaled to half its thickness. Example: start (0,0), end (4,0),
    // thickness 0.2 gives ax 0 and ay 0.1, so the corners are (0,-0.1), (4,-0.1), (4,0.1),
    // (0,0.1).
    const double dx = wall.end.x - wall.start.x, dy = wall.end.y - wall.start.y;
    const double length = std::hypot(dx, dy);
    // A zero-length wall gives a titled item with no ring.
    if (length <= 0) return item;
    const double ax = -dy / length * wall.thickness / 2, ay = dx / length * wall.thickness / 2;
    std::vector<RVPoint2D> ring;
    for (const RVPoint2D& p :
         {RVPoint2D{wall.start.x - ax, wall.start.y - ay}, RVPoint2D{wall.end.x - ax, wall.end.y - ay},
          RVPoint2D{wall.end.x + ax, wall.end.y + ay}, RVPoint2D{wall.start.x + ax, wall.start.y + ay}}) {
        // Corners sit at the wall's foot height before the transform, which matters once the
        // matrix is tilted.
        const RVPoint3D q = m.TransformPoint({p.x, p.y, wall.foot});
        ring.push_back({q.x, q.y});
    }
    item.rings.push_back(std::move(ring));
    return item;
}

}  // namespace

std::vector<Geometry::PlanItem> DrawingPlan(const Document& doc) {
    std::vector<Geometry::PlanItem> items;
    WalkDrawing(doc, [&](ObjectId, const ObjectData& data, const RVTransformMatrix& placement, ObjectId instance) {
        // The container's placement comes first, then the object's own matrix.
        const RVTransformMatrix m = placement.After(data.matrix);
        if (const WallData* wall = data.As<WallData>()) {
            items.push_back(WallItem(*wall, m, data.name.str()));
            return;
        }
        // Besides walls, only 2D kinds other than kLocus2D reach the plan; bodies are left to
        // DrawingSolids.
        if (!Is2DKind(data.type) || data.type == RVObjectType::kLocus2D) return;
        Geometry::PlanItem item;
        item.title = data.name.str();
        if (const TextData* text = data.As<TextData>()) {
            RVTextBlock shown = text->block;
            // Linked texts are resolved against the innermost symbol instance being drawn.
            shown.text = ShownText(doc, *text, instance);
            items.push_back(TextItem(shown, m, item.title));
            return;
        }
        if (const PolygonData* polygon = data.As<PolygonData>()) {
            item.closed = polygon->outline.closed;
            item.rings.push_back(Ring(polygon->outline, m));
            for (const Geometry::Outline2D& hole : polygon->holes) item.rings.push_back(Ring(hole, m));
        } else {
            // Lines and arcs stay open; any other outline is closed, and a repeated closing point
            // is dropped.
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
        // The markers of a line's ends, where class arrows land too.
        const auto marker = [](const RVLineMarker& m) { return Geometry::PlanMarker{m.shown && m.style != 0, m.size}; };
        // Only open items carry end markers.
        if (!item.closed) {
            item.begin = marker(data.attributes.begin);
            item.end = marker(data.attributes.end);
        }
        items.push_back(std::move(item));
    });
    return items;
}

Geometry::Box3D Bounds3DOf(const Document& doc, SolidCache& solids, ObjectId id) {
    const ObjectId layer = LayerFrameOf(doc, id);
    // An object outside any layer frame is boxed at elevation 0.
    return BoxWalk(doc, solids).Of(id, layer ? ElevationOfContainer(doc, layer) : 0, 0);
}

std::vector<Geometry::Solid> ObjectSolids(const Document& doc, SolidCache& solids, ObjectId id) {
    std::vector<Geometry::Solid> out;
    const ObjectId layer = LayerFrameOf(doc, id);
    auto visit = [&](ObjectId body, const ObjectData& data, const RVTransformMatrix& placement, ObjectId) {
        if (!IsBodyKind(data.type)) return;
        const Geometry::Solid& solid = solids.Of(doc, body);
        if (!solid.Empty()) out.push_back(placement == RVTransformMatrix{} ? solid : solid.Placed(placement));
    };
    // Walking a one-element list puts the object itself through Walk's rules, so a symbol yields
    // its definition's bodies, placed.
    const std::vector<ObjectId> top{id};
    if (layer)
        Walk(doc, top, {}, ElevationOfContainer(doc, layer), 0, 0, visit);
    else
        Walk(doc, top, {}, std::nullopt, 0, 0, visit);
    return out;
}

uint64_t DrawnObjectCount(const Document& doc) { return CountDrawn(doc); }

std::string DrawingRefusal(const Document& doc) {
    // An empty string means the drawing can be shown.
    if (CountDrawn(doc) <= kMostDrawnObjects) return {};
    return fmt::format(
        "the drawing would show more than {} objects: its symbol definitions place instances of one another too "
        "many times over",
        kMostDrawnObjects);
}

}  // namespace StandIn
