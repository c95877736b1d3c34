/*
 * Finds the components connected to one component by comparing connection points within
 * kConnectionTolerance and, for a segment group, by a point lying on another group's or a
 * junction's straight run. Walk holds the comparison rules and the stopping limit: two
 * connections, or as many as a junction has points. SearchNeighbours either walks a given
 * candidate list, or asks the discipline's ConnectionIndex for only the candidates near its points
 * and replays the limit test that the skipped components would have caused. The other functions
 * filter connections by end or by an excluded neighbour, and extend the selection along
 * connections.
 */
#include "model/components/ConnectionSearch.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <unordered_set>

#include "model/components/ComponentFactory.h"
#include "model/components/ConnectionIndex.h"
#include "model/components/RVMEPComponentObj.h"
#include "rvfc/SDKLayer.h"

namespace Norvaskel {
namespace {

// The squared tolerance lets every comparison skip the square root.
constexpr double kToleranceSquared = kConnectionTolerance * kConnectionTolerance;

double DistanceSquared(const RVPoint3D& a, const RVPoint3D& b) {
    const double dx = a.x - b.x;
    const double dy = a.y - b.y;
    const double dz = a.z - b.z;
    return dx * dx + dy * dy + dz * dz;
}

// The test is strict, so points exactly the tolerance apart do not coincide.
bool Coincide(const RVPoint3D& a, const RVPoint3D& b) { return DistanceSquared(a, b) < kToleranceSquared; }

// The point lies on the segment, ends included, within the tolerance.
bool OnSegment(const RVPoint3D& p, const RVPoint3D& a, const RVPoint3D& b) {
    const RVVector3D ab{b.x - a.x, b.y - a.y, b.z - a.z};
    const double length2 = ab.x * ab.x + ab.y * ab.y + ab.z * ab.z;
    double t = 0;
    // Projects p onto the segment and clamps the parameter to [0, 1]; a segment of zero length
    // keeps t at 0 and compares with a. For example, a (0,0,0), b (10,0,0) and p (4,0.05,0) give t
    // 0.4 and a distance of 0.05.
    if (length2 > 0) t = std::clamp(((p.x - a.x) * ab.x + (p.y - a.y) * ab.y + (p.z - a.z) * ab.z) / length2, 0.0, 1.0);
    return Coincide(p, {a.x + t * ab.x, a.y + t * ab.y, a.z + t * ab.z});
}

// The run matches: a segment group's point on another group's straight run,
// or on a junction's.
bool RunMatchApplies(ComponentType ownType, ComponentType otherType) {
    return ownType == ComponentType::kSegmentGroup &&
           (otherType == ComponentType::kSegmentGroup || otherType == ComponentType::kJunction);
}

// How many connections end the search.
size_t ConnectionLimit(ComponentType ownType, size_t ownPoints) {
    // A junction stops at its own point count and every other kind at two; for example, a
    // three-point junction stops after three connections.
    return ownType == ComponentType::kJunction ? ownPoints : 2;
}

// The walk over the candidates, one at a time, as the search defines it.
class Walk {
public:
    Walk(const RVMEPComponentObj& own, const std::vector<MaterialRecord>& materials)
        : m_own(own), m_materials(materials) {
        // The own points, type and limit are read once; the limit follows the type stored in the
        // component's properties.
        own.GetConnectionPoints(m_ownPoints);
        m_ownType = own.Properties().ComponentType;
        m_limit = ConnectionLimit(m_ownType, m_ownPoints.size());
    }

    bool Stopped() const { return m_stopped; }
    bool HasPoints() const { return !m_ownPoints.empty(); }
    // What the walk does after a comparison with a candidate that cannot
    // match: the limit test.
    void PassOver() { CheckLimit(); }
    // Moves the found list out, so a second call returns an empty list.
    std::vector<ComponentConnection> Take() { return std::move(m_found); }

    void Examine(RVHandle candidate) {
        // Skips the component itself, and skips everything once the walk has stopped; a candidate
        // that is no component or has no points adds nothing and does not test the limit.
        if (m_stopped || candidate == m_own.GetHandle()) return;
        Discipline discipline = Discipline::kNone;
        ComponentType type = ComponentType::kUnknown;
        std::unique_ptr<RVMEPComponentObj> other = CreateMEPComponentObj(candidate, discipline, type);
        if (!other) return;
        std::vector<RVPoint3D> points;
        other->GetConnectionPoints(points);
        if (points.empty()) return;
        // Each own point is compared with the candidate's points in order, and the limit is tested
        // after every comparison, so the walk can stop partway through a candidate.
        for (size_t j = 0; j < m_ownPoints.size(); ++j) {
            bool matched = false;
            for (size_t k = 0; k < points.size() && !matched; ++k) {
                if (Coincide(m_ownPoints[j], points[k])) {
                    Append(*other, type, j, k, false);
                    matched = true;
                }
                CheckLimit();
            }
            // The first point match ends the work on this candidate, so a candidate gives at most
            // one point connection, although run matches for earlier own points may already have
            // been added.
            if (matched) return;
            if (!RunMatchApplies(m_ownType, type) || points.size() < 2) continue;
            RVPolygon3D path;
            other->GetPath3D(path, false);
            // A run match records point index 0 and does not test the limit here; the next
            // comparison tests it.
            if (path.vertices.size() == 2 && OnSegment(m_ownPoints[j], points[0], points[1]))
                Append(*other, type, j, 0, true);
        }
    }

private:
    void CheckLimit() {
        if (m_found.size() >= m_limit) m_stopped = true;
    }

    void Append(RVMEPComponentObj& other, ComponentType type, size_t own, size_t others, bool onRun) {
        // The other wrapper receives the material catalogue before its sections are read; its
        // path, matrix and both end sections are copied into the connection.
        other.SetMaterialCatalogue(m_materials);
        ComponentConnection connection;
        connection.Other = other.GetHandle();
        other.GetPath3D(connection.Path, false);
        connection.OtherComponentType = type;
        connection.Matrix = other.GetMatrix();
        other.GetSection(connection.OtherStartSection, false);
        other.GetSection(connection.OtherEndSection, true);
        connection.OwnPointIndex = static_cast<int32_t>(own);
        connection.OtherPointIndex = static_cast<int32_t>(others);
        connection.OnRun = onRun;
        m_found.push_back(std::move(connection));
    }

    const RVMEPComponentObj& m_own;
    const std::vector<MaterialRecord>& m_materials;
    std::vector<RVPoint3D> m_ownPoints;
    ComponentType m_ownType = ComponentType::kUnknown;
    size_t m_limit = 2;
    bool m_stopped = false;
    std::vector<ComponentConnection> m_found;
};

}  // namespace

std::vector<RVPoint3D> ComponentEndPoints(RVHandle object, const RVPolygon3D& path) {
    std::vector<RVPoint3D> points;
    // Fewer than two vertices give no points; otherwise the two path ends are raised by the layer
    // elevation and put through the object's matrix.
    if (path.vertices.size() < 2) return points;
    RVTransformMatrix matrix;
    gSDK->GetObjectMatrix(object, matrix);
    const double elevation = gSDK->GetObjectLayerElevation(object);
    for (const RVPoint3D& v : {path.vertices.front(), path.vertices.back()})
        points.push_back(matrix.TransformPoint({v.x, v.y, v.z + elevation}));
    return points;
}

std::vector<ComponentConnection> SearchNeighbours(const RVMEPComponentObj& own,
                                                  const std::vector<MaterialRecord>& materials,
                                                  const std::vector<RVHandle>& candidates) {
    Walk walk(own, materials);
    // A component without connection points connects to nothing.
    if (!walk.HasPoints()) return {};
    if (!candidates.empty()) {
        // A given list is walked in full and in its own order, without the index.
        for (RVHandle candidate : candidates) walk.Examine(candidate);
        return walk.Take();
    }
    // Only the candidates that can match are examined; between two of them
    // the walk would only have compared, and tested the limit.
    const ConnectionIndex& index = ConnectionIndexOf(own.GetDiscipline());
    std::vector<RVPoint3D> ownPoints;
    own.GetConnectionPoints(ownPoints);
    std::vector<uint32_t> slots;
    // The cells near each own point give the candidate slots; SortByRank removes the repeats.
    for (const RVPoint3D& p : ownPoints) index.Cells().Near(p, slots);
    // A run that no point of its lies on could only be compared and passed
    // over; it is left out like any other candidate too far away.
    if (own.Properties().ComponentType == ComponentType::kSegmentGroup)
        for (const RVPoint3D& p : ownPoints) index.Runs().On(p, OnSegment, slots);
    index.SortByRank(slots);
    const std::optional<uint32_t> ownRank = index.RankOf(own.GetHandle());
    // -1 stands for a component the index does not hold, which no rank equals.
    const int64_t ownPosition = ownRank ? static_cast<int64_t>(*ownRank) : -1;
    const bool ownHasPoints = ownRank && !index.At(index.SlotAt(*ownRank)).points.empty();
    int64_t previous = -1;
    for (uint32_t slot : slots) {
        if (walk.Stopped()) break;
        const uint32_t at = index.Rank(slot);
        if (static_cast<int64_t>(at) == ownPosition) continue;
        // Counts the entries with points strictly between the last examined rank and this one; for
        // example, previous rank 2 and this rank 6, with points at ranks 3 and 5, give 2. The own
        // component is taken off when it lies in that range and has points, because the walk skips
        // itself.
        uint32_t between = index.WithPointsBefore(at) - index.WithPointsBefore(static_cast<uint32_t>(previous + 1));
        if (ownPosition > previous && ownPosition < static_cast<int64_t>(at) && ownHasPoints) --between;
        // Any skipped component with points would have made at least one comparison and limit
        // test; one PassOver stands for all of them, since the found count does not change between
        // those tests.
        if (between > 0) walk.PassOver();
        if (walk.Stopped()) break;
        walk.Examine(index.At(slot).component);
        previous = at;
    }
    return walk.Take();
}

std::vector<RVHandle> ComponentsNearPoints(const std::vector<RVPoint3D>& points, Discipline discipline) {
    if (points.empty()) return {};
    const ConnectionIndex& index = ConnectionIndexOf(discipline);
    // Gives the slots near any of the points in drawing order, each slot once.
    std::vector<uint32_t> slots = index.Cells().NearAny(points);
    index.SortByRank(slots);
    std::vector<RVHandle> near;
    near.reserve(slots.size());
    for (uint32_t slot : slots) near.push_back(index.At(slot).component);
    return near;
}

std::vector<ComponentConnection> ListConnectionsAtEnd(RVHandle component, bool atEnd) {
    Discipline discipline = Discipline::kNone;
    ComponentType type = ComponentType::kUnknown;
    const std::unique_ptr<RVMEPComponentObj> wrapper = CreateMEPComponentObj(component, discipline, type);
    if (!wrapper) return {};
    std::vector<ComponentConnection> kept;
    // A connection counts as at the end when its own point index is 1; every other index is kept
    // when atEnd is false.
    for (ComponentConnection& c : wrapper->FindConnectedNeighbours())
        if ((c.OwnPointIndex == 1) == atEnd) kept.push_back(std::move(c));
    return kept;
}

std::vector<ComponentConnection> ListConnectionsExcept(RVHandle component, RVHandle excluded,
                                                       const std::vector<RVHandle>& candidates) {
    Discipline discipline = Discipline::kNone;
    ComponentType type = ComponentType::kUnknown;
    const std::unique_ptr<RVMEPComponentObj> wrapper = CreateMEPComponentObj(component, discipline, type);
    if (!wrapper) return {};
    std::vector<ComponentConnection> kept;
    // Searches the given candidates, or the index when the list is empty, and leaves out the
    // connections to `excluded`.
    for (ComponentConnection& c : wrapper->FindConnectedNeighbours(candidates))
        if (c.Other != excluded) kept.push_back(std::move(c));
    return kept;
}

void SelectConnectedComponents(bool downwards) {
    const RVHandle first = gSDK->GetFirstSelectedObject();
    Discipline discipline = Discipline::kNone;
    ComponentType type = ComponentType::kUnknown;
    // Nothing happens unless the first selected object is a component.
    if (!first || !IdentifyMEPComponent(first, discipline, type)) return;
    // The selected objects of the layer, from the first one on.
    std::vector<RVHandle> start;
    // Gathers the selected objects from the first one onward, following the object chain.
    for (RVHandle object = first; object; object = gSDK->GetNextObject(object))
        if (gSDK->IsObjectSelected(object)) start.push_back(object);
    std::vector<RVHandle> visited{first};
    std::unordered_set<RVHandle> seen{first};
    for (RVHandle object : start) {
        std::vector<ComponentConnection> list = ListConnectionsAtEnd(object, downwards);
        // The list grows while it is walked by index, so the connections of each newly reached
        // component at the same end are followed breadth-first; `seen` limits each component to
        // one visit.
        for (size_t i = 0; i < list.size(); ++i) {
            const RVHandle other = list[i].Other;
            if (!seen.insert(other).second) continue;
            visited.push_back(other);
            std::vector<ComponentConnection> more = ListConnectionsAtEnd(other, downwards);
            list.insert(list.end(), std::make_move_iterator(more.begin()), std::make_move_iterator(more.end()));
        }
    }
    // Selects every component reached; the first selected object is in the list from the start.
    for (RVHandle object : visited) gSDK->SetObjectSelected(object, 1);
}

}  // namespace Norvaskel
