/*
 * Reads and writes object placement: matrices, line end points, a 2D bounding box, selection
 * flags, and a new parametric object placed at a point with a rotation. A bounding box comes from
 * a BoundsWalk made fresh for each call. The walk recurses through members and symbol definitions,
 * asks the SolidCache for body boxes, and remembers definition boxes only for that walk. Objects
 * are reached through CurrentDocument's resolve and edit helpers.
 */
#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <unordered_map>

#include "CurrentDocument.h"
#include "GeometryObjects.h"
#include "ParametricHost.h"
#include "RecordFormats.h"
#include "SolidCache.h"
#include "sdk/EngineSDK.h"

namespace StandIn {
namespace {

// The largest finite double, used to fill the start box that each level of the walk builds on.
constexpr double kHuge = std::numeric_limits<double>::max();
// Nothing draws itself (documents refuse it), so this only bounds the stack.
constexpr int kDeepest = 512;

// Widens the box to cover p's x and y; z plays no part.
void Include(RVRect2D& box, const RVPoint3D& p) {
    box.left = std::min(box.left, p.x);
    box.right = std::max(box.right, p.x);
    box.bottom = std::min(box.bottom, p.y);
    box.top = std::max(box.top, p.y);
}

// A box whose sides cross covers no point, and callers skip it.
bool IsEmpty(const RVRect2D& box) { return box.left > box.right || box.bottom > box.top; }

// The box of what the object draws, in its container's coordinates: its own
// outline and its members', placed by its matrix; a body its solid's box. A
// symbol draws its definition, whose box is worked out once per walk however
// many instances show it.
class BoundsWalk {
public:
    BoundsWalk(const Document& doc, SolidCache& solids) : m_doc(doc), m_solids(solids) {}

    // depth counts the recursion steps through members and definitions; past kDeepest the walk
    // stops descending.
    RVRect2D Of(ObjectId id, int depth = 0) {
        RVRect2D box{-kHuge, kHuge, kHuge, -kHuge};
        const ObjectData* data = m_doc.Get(id);
        // A dead id or too deep a nesting returns the start box as it is.
        if (!data || depth > kDeepest) return box;
        // A body takes its solid's box from the cache, and that box is not passed through the
        // object's matrix here.
        if (IsBodyKind(data->type)) {
            const Geometry::Box3D body = m_solids.BoundsOf(m_doc, id);
            if (!body.Empty()) {
                Include(box, body.min);
                Include(box, body.max);
            }
            return box;
        }
        // inner gathers the object's own points and its parts' boxes in the object's own frame;
        // the matrix is applied afterwards.
        RVRect2D inner{-kHuge, kHuge, kHuge, -kHuge};
        for (const RVPoint3D& p : OutlinePointsOf(*data)) Include(inner, p);
        auto add = [&inner](const RVRect2D& b) {
            if (IsEmpty(b)) return;
            Include(inner, {b.left, b.bottom, 0});
            Include(inner, {b.right, b.top, 0});
        };
        // Each member's box comes back already placed by that member's matrix, so it is in this
        // object's frame.
        for (ObjectId part : data->members) add(Of(part, depth + 1));
        if (const SymbolData* symbol = data->As<SymbolData>(); symbol && symbol->definition)
            add(Definition(symbol->definition, depth + 1));
        if (IsEmpty(inner)) return box;
        // All four corners go through the matrix, so a turned object gets the box of the turned
        // rectangle. For example, a 2 by 1 inner box turned a quarter turn gives a 1 by 2 box.
        for (double x : {inner.left, inner.right})
            for (double y : {inner.bottom, inner.top}) Include(box, data->matrix.TransformPoint({x, y, 0}));
        return box;
    }

private:
    // Works out a definition's box once and reuses it for every instance met in the same walk.
    RVRect2D Definition(ObjectId id, int depth) {
        if (const auto it = m_definitions.find(id); it != m_definitions.end()) return it->second;
        const RVRect2D box = Of(id, depth);
        m_definitions.emplace(id, box);
        return box;
    }

    const Document& m_doc;
    SolidCache& m_solids;
    // Keyed by definition id; it lives only as long as the walk, so a later call sees any changes.
    std::unordered_map<ObjectId, RVRect2D> m_definitions;
};

}  // namespace

bool PlacementService::GetObjectMatrix(RVHandle object, RVTransformMatrix& matrix) {
    const ObjectData* data = m_current.ResolveAs(object);
    if (!data) return false;
    matrix = data->matrix;
    return true;
}

// The whole matrix is replaced as given, with no check of its values.
bool PlacementService::SetObjectMatrix(RVHandle object, const RVTransformMatrix& matrix) {
    ObjectData* data = m_current.EditAs(object);
    if (!data) return false;
    data->matrix = matrix;
    return true;
}

// Any resolved id succeeds, even when the walk finds nothing to include.
bool PlacementService::GetObjectBounds2D(RVHandle object, RVRect2D& bounds) {
    const ObjectId id = m_current.Resolve(object);
    if (!id) return false;
    bounds = BoundsWalk(m_current.Get(), m_solids).Of(id);
    return true;
}

bool PlacementService::GetLinePoints(RVHandle object, RVPoint2D& start, RVPoint2D& end) {
    const ObjectData* data = m_current.ResolveAs(object);
    const LineData* line = data ? data->As<LineData>() : nullptr;
    // Only a line stored with exactly two points qualifies.
    if (!line || line->points.size() != 2) return false;
    // Both end points go through the object's matrix, and z is dropped from the result.
    const RVPoint3D a = data->matrix.TransformPoint(line->points[0]);
    const RVPoint3D b = data->matrix.TransformPoint(line->points[1]);
    start = {a.x, a.y};
    end = {b.x, b.y};
    return true;
}

RVHandle PlacementService::CreateParametricAtPoint(const TXString& universalName, double x, double y, double rotation,
                                                   int16_t flag) {
    Document& doc = m_current.Get();
    m_parametrics.EnsureDefinition(doc, universalName);
    const ObjectId id = CreateParametricObject(doc, universalName, m_current.CreationContainer());
    if (!id) return nullptr;
    // Degrees become radians; for example 90 gives row1 (0,1,0) and row2 (-1,0,0) when cos and sin
    // are taken as exact.
    const double radians = rotation * std::numbers::pi / 180.0;
    RVTransformMatrix& matrix = doc.Edit(id)->matrix;
    matrix.row1 = {std::cos(radians), std::sin(radians), 0};
    matrix.row2 = {-std::sin(radians), std::cos(radians), 0};
    // The object is always placed at height 0 in its container.
    matrix.offset = {x, y, 0};
    // Flag 0 makes a scratch object that stays when the step is undone.
    if (flag != 1) m_current.Undo().LeaveOut(id);
    return doc.ToHandle(id);
}

bool PlacementService::SetObjectSelected(RVHandle object, int16_t select) {
    ObjectData* data = m_current.EditAs(object);
    if (!data) return false;
    // Any nonzero select counts as selected.
    data->selected = select != 0;
    return true;
}

bool PlacementService::IsObjectSelected(RVHandle object) {
    const ObjectData* data = m_current.ResolveAs(object);
    return data && data->selected;
}

// Searches only the direct members of the active layer, in member order; nested objects and other
// layers are not looked at.
RVHandle PlacementService::GetFirstSelectedObject() {
    Document& doc = m_current.Get();
    const ObjectData* layer = doc.Get(doc.ActiveLayer());
    if (!layer) return nullptr;
    for (ObjectId id : layer->members)
        if (const ObjectData* data = doc.Get(id); data && data->selected) return doc.ToHandle(id);
    return nullptr;
}

}  // namespace StandIn
