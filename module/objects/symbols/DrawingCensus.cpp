/*
 * Caches, for one document state, the Space objects and the plan polygons and polylines of the
 * drawing with their plan bounding boxes, plus, per object-type name and parameter index, how many
 * objects hold each positive number. Instance gives the one shared census. Validate drops every
 * cache unless Settle has run and the document's change mark is unchanged since then. Spaces and
 * Shapes gather lazily on their first call after a drop. NumbersOf counts lazily per key, and
 * LowestFreeNumber and NoteNumber read and adjust those counts, so a run of objects is numbered
 * consistently without walking the drawing again.
 */
#include "objects/symbols/DrawingCensus.h"

#include <algorithm>

#include "core/host/ObjectCollector.h"
#include "rvfc/RVParametricObj.h"
#include "rvfc/SDKLayer.h"

namespace Norvaskel {
namespace {

// A point this close outside the bounds is still tested, so rounding never
// passes over a candidate that holds it.
constexpr double kBoundsMargin = 1e-6;

// The outline of a Space's path, or of a polygon itself, in plan.
DrawingCensus::Candidate Gather(RVHandle object) {
    // An object without a usable outline is still returned, with hasOutline false, so MayHold
    // always rejects it.
    DrawingCensus::Candidate candidate;
    candidate.object = object;
    RVHandle outlineOf = object;
    // For a parametric object the outline is its path, which may be null.
    if (gSDK->GetObjectTypeCode(object) == RVObjectType::kParametric)
        outlineOf = RVFC::RVObjects::RVParametricObj(object).GetPathHandle();
    RVPolyline2D outline;
    if (!outlineOf || !gSDK->GetPolygon2D(outlineOf, outline) || outline.vertices.empty()) return candidate;
    // Vertices are in the object's own frame; the object's matrix takes them into drawing
    // coordinates, and z is dropped.
    const RVTransformMatrix frame = RVFC::RVObjects::RVObject(object).GetTransformMatrix();
    bool first = true;
    for (const RVPolyVertex2D& vertex : outline.vertices) {
        const RVPoint3D p = frame.TransformPoint({vertex.point.x, vertex.point.y, 0});
        RVRect2D& b = candidate.bounds;
        // The first vertex seeds a zero-size box at that point, which later vertices widen;
        // vertices (0,0), (4,2) and (1,5) give left 0, right 4, bottom 0, top 5.
        if (first) b = {p.y, p.x, p.y, p.x};
        b.left = std::min(b.left, p.x);
        b.right = std::max(b.right, p.x);
        b.bottom = std::min(b.bottom, p.y);
        b.top = std::max(b.top, p.y);
        first = false;
    }
    candidate.hasOutline = true;
    return candidate;
}

// The result has one candidate per object, in the objects' order.
std::vector<DrawingCensus::Candidate> GatherAll(const ObjectHandleList& objects) {
    std::vector<DrawingCensus::Candidate> all;
    all.reserve(objects.size());
    for (RVHandle object : objects) all.push_back(Gather(object));
    return all;
}

}  // namespace

// For example, with bounds left 0 to right 10, x = 10.0000005 still passes and x = 10.00001 does
// not.
bool DrawingCensus::Candidate::MayHold(double x, double y) const {
    return hasOutline && x >= bounds.left - kBoundsMargin && x <= bounds.right + kBoundsMargin &&
           y >= bounds.bottom - kBoundsMargin && y <= bounds.top + kBoundsMargin;
}

DrawingCensus& DrawingCensus::Instance() {
    // A function-local static, so every caller shares one census.
    static DrawingCensus census;
    return census;
}

void DrawingCensus::Validate() {
    // The caches are kept only when both the last update settled and nothing has changed the
    // document since.
    if (m_settled && m_mark == gSDK->GetDocumentChangeMark()) return;
    // Until Settle runs again, every Validate clears again; caches therefore survive only from one
    // update's Settle to the next Validate at the same mark.
    m_settled = false;
    m_haveSpaces = m_haveShapes = false;
    m_spaces.clear();
    m_shapes.clear();
    m_numbers.clear();
}

void DrawingCensus::Settle() {
    m_settled = true;
    // The mark is taken after the update's own changes, so those changes do not invalidate the
    // caches on the next Validate.
    m_mark = gSDK->GetDocumentChangeMark();
}

const std::vector<DrawingCensus::Candidate>& DrawingCensus::Spaces() {
    if (!m_haveSpaces) {
        ObjectHandleList spaces;
        ObjectCollector().CollectByTypeAndName(spaces, RVTraversal::kAllDrawing, RVObjectType::kParametric, "Space");
        m_spaces = GatherAll(spaces);
        m_haveSpaces = true;
    }
    return m_spaces;
}

const std::vector<DrawingCensus::Candidate>& DrawingCensus::Shapes() {
    if (!m_haveShapes) {
        ObjectHandleList shapes;
        ObjectCollector().CollectByTypes(shapes, RVTraversal::kAllDrawing,
                                         {RVObjectType::kPolygon2D, RVObjectType::kPolyline2D});
        m_shapes = GatherAll(shapes);
        m_haveShapes = true;
    }
    return m_shapes;
}

// Types whose names differ only in case share one entry, while collection still uses the name as
// given.
DrawingCensus::Numbers& DrawingCensus::NumbersOf(const TXString& universalName, int32_t index) {
    TXString key = universalName;
    key.MakeLower();
    const auto found = m_numbers.find({key, index});
    if (found != m_numbers.end()) return found->second;
    // The entry is created before counting; objects holding 0 or less in the parameter are not
    // counted.
    Numbers& numbers = m_numbers[{key, index}];
    ObjectHandleList objects;
    ObjectCollector().CollectByTypeAndName(objects, RVTraversal::kAllDrawing, RVObjectType::kParametric, universalName);
    for (RVHandle object : objects)
        if (const int32_t value = RVFC::RVObjects::RVParametricObj(object).GetParamInt(index); value > 0)
            ++numbers.held[value];
    return numbers;
}

// lowestFree only rises here. For example, with held {1:1, 2:1, 4:1}, it moves to 3; own 2, held
// once, is returned, while own 4 (not below 3) gives 3.
int32_t DrawingCensus::LowestFreeNumber(const TXString& universalName, int32_t index, int32_t own) {
    Numbers& numbers = NumbersOf(universalName, index);
    while (numbers.held.contains(numbers.lowestFree)) ++numbers.lowestFree;
    // The object's own number counts as free when no other object holds it.
    if (const auto held = numbers.held.find(own);
        own > 0 && own < numbers.lowestFree && held != numbers.held.end() && held->second == 1)
        return own;
    return numbers.lowestFree;
}

void DrawingCensus::NoteNumber(const TXString& universalName, int32_t index, int32_t before, int32_t number) {
    Numbers& numbers = NumbersOf(universalName, index);
    // Dropping the old number frees it once its count reaches zero and may lower lowestFree. For
    // example, held {1:1, 2:1} with lowestFree 3, noting before 1 and number 5, gives held {2:1,
    // 5:1} and lowestFree 1.
    if (before > 0) {
        const auto held = numbers.held.find(before);
        if (held != numbers.held.end() && --held->second <= 0) {
            numbers.held.erase(held);
            numbers.lowestFree = std::min(numbers.lowestFree, before);
        }
    }
    if (number > 0) ++numbers.held[number];
}

}  // namespace Norvaskel
