#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "Engine.h"
#include "RecordFormats.h"
#include "sdk/EngineSDK.h"

namespace StandIn {
namespace {

constexpr double kHuge = std::numeric_limits<double>::max();

void Include(RVRect2D& box, const RVPoint3D& p) {
    box.left = std::min(box.left, p.x);
    box.right = std::max(box.right, p.x);
    box.bottom = std::min(box.bottom, p.y);
    box.top = std::max(box.top, p.y);
}

bool IsEmpty(const RVRect2D& box) { return box.left > box.right || box.bottom > box.top; }

// The box of what the object draws, in its container's coordinates: its own
// points and its members', placed by its matrix. A symbol draws its
// definition.
RVRect2D BoundsOf(const Document& doc, ObjectId id, int depth = 0) {
    RVRect2D box{-kHuge, kHuge, kHuge, -kHuge};
    const ObjectData* data = doc.Get(id);
    if (!data || depth > 64) return box;
    RVRect2D inner{-kHuge, kHuge, kHuge, -kHuge};
    if (const LineData* line = data->As<LineData>())
        for (const RVPoint3D& p : line->points) Include(inner, p);
    std::vector<ObjectId> parts = data->members;
    if (const SymbolData* symbol = data->As<SymbolData>(); symbol && symbol->definition)
        parts.push_back(symbol->definition);
    for (ObjectId part : parts) {
        const RVRect2D b = BoundsOf(doc, part, depth + 1);
        if (IsEmpty(b)) continue;
        Include(inner, {b.left, b.bottom, 0});
        Include(inner, {b.right, b.top, 0});
    }
    if (IsEmpty(inner)) return box;
    for (double x : {inner.left, inner.right})
        for (double y : {inner.bottom, inner.top}) Include(box, data->matrix.TransformPoint({x, y, 0}));
    return box;
}

}  // namespace

bool PlacementService::GetObjectMatrix(RVHandle object, RVTransformMatrix& matrix) {
    const ObjectData* data = m_engine.GetDocument().Get(m_engine.Resolve(object));
    if (!data) return false;
    matrix = data->matrix;
    return true;
}

bool PlacementService::SetObjectMatrix(RVHandle object, const RVTransformMatrix& matrix) {
    ObjectData* data = m_engine.GetDocument().Edit(m_engine.Resolve(object));
    if (!data) return false;
    data->matrix = matrix;
    return true;
}

bool PlacementService::GetObjectBounds2D(RVHandle object, RVRect2D& bounds) {
    const ObjectId id = m_engine.Resolve(object);
    if (!id) return false;
    bounds = BoundsOf(m_engine.GetDocument(), id);
    return true;
}

bool PlacementService::GetLinePoints(RVHandle object, RVPoint2D& start, RVPoint2D& end) {
    const ObjectData* data = m_engine.GetDocument().Get(m_engine.Resolve(object));
    const LineData* line = data ? data->As<LineData>() : nullptr;
    if (!line || line->points.size() != 2) return false;
    const RVPoint3D a = data->matrix.TransformPoint(line->points[0]);
    const RVPoint3D b = data->matrix.TransformPoint(line->points[1]);
    start = {a.x, a.y};
    end = {b.x, b.y};
    return true;
}

RVHandle PlacementService::CreateParametricAtPoint(const TXString& universalName, double x, double y, double rotation,
                                                   int16_t flag) {
    Document& doc = m_engine.GetDocument();
    const ObjectId layer = doc.Alive(doc.ActiveLayer()) ? doc.ActiveLayer() : doc.Root();
    const ObjectId id = CreateParametricObject(doc, universalName, layer);
    if (!id) return nullptr;
    const double radians = rotation * std::numbers::pi / 180.0;
    RVTransformMatrix& matrix = doc.Edit(id)->matrix;
    matrix.row1 = {std::cos(radians), std::sin(radians), 0};
    matrix.row2 = {-std::sin(radians), std::cos(radians), 0};
    matrix.offset = {x, y, 0};
    // Flag 0 makes a scratch object that stays when the step is undone.
    if (flag != 1) m_engine.Undo().LeaveOut(id);
    return doc.ToHandle(id);
}

bool PlacementService::SetObjectSelected(RVHandle object, int16_t select) {
    ObjectData* data = m_engine.GetDocument().Edit(m_engine.Resolve(object));
    if (!data) return false;
    data->selected = select != 0;
    return true;
}

}  // namespace StandIn
