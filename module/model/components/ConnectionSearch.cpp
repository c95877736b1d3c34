#include "model/components/ConnectionSearch.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <unordered_map>
#include <unordered_set>

#include "model/components/ComponentFactory.h"
#include "model/components/PointCells.h"
#include "model/components/RVMEPComponentObj.h"
#include "rvfc/SDKLayer.h"

namespace Norvaskel {
namespace {

constexpr double kToleranceSquared = kConnectionTolerance * kConnectionTolerance;

double DistanceSquared(const RVPoint3D& a, const RVPoint3D& b) {
    const double dx = a.x - b.x;
    const double dy = a.y - b.y;
    const double dz = a.z - b.z;
    return dx * dx + dy * dy + dz * dz;
}

bool Coincide(const RVPoint3D& a, const RVPoint3D& b) { return DistanceSquared(a, b) < kToleranceSquared; }

// The point lies on the segment, ends included, within the tolerance.
bool OnSegment(const RVPoint3D& p, const RVPoint3D& a, const RVPoint3D& b) {
    const RVVector3D ab{b.x - a.x, b.y - a.y, b.z - a.z};
    const double length2 = ab.x * ab.x + ab.y * ab.y + ab.z * ab.z;
    double t = 0;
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
    return ownType == ComponentType::kJunction ? ownPoints : 2;
}

// The walk over the candidates, one at a time, as the search defines it.
class Walk {
public:
    Walk(const RVMEPComponentObj& own, const std::vector<MaterialRecord>& materials)
        : m_own(own), m_materials(materials) {
        own.GetConnectionPoints(m_ownPoints);
        m_ownType = own.Properties().ComponentType;
        m_limit = ConnectionLimit(m_ownType, m_ownPoints.size());
    }

    bool Stopped() const { return m_stopped; }
    bool HasPoints() const { return !m_ownPoints.empty(); }
    // What the walk does after a comparison with a candidate that cannot
    // match: the limit test.
    void PassOver() { CheckLimit(); }
    std::vector<ComponentConnection> Take() { return std::move(m_found); }

    void Examine(RVHandle candidate) {
        if (m_stopped || candidate == m_own.GetHandle()) return;
        Discipline discipline = Discipline::kNone;
        ComponentType type = ComponentType::kUnknown;
        std::unique_ptr<RVMEPComponentObj> other = CreateMEPComponentObj(candidate, discipline, type);
        if (!other) return;
        std::vector<RVPoint3D> points;
        other->GetConnectionPoints(points);
        if (points.empty()) return;
        for (size_t j = 0; j < m_ownPoints.size(); ++j) {
            bool matched = false;
            for (size_t k = 0; k < points.size() && !matched; ++k) {
                if (Coincide(m_ownPoints[j], points[k])) {
                    Append(*other, type, j, k, false);
                    matched = true;
                }
                CheckLimit();
            }
            if (matched) return;
            if (!RunMatchApplies(m_ownType, type) || points.size() < 2) continue;
            RVPolygon3D path;
            other->GetPath3D(path, false);
            if (path.vertices.size() == 2 && OnSegment(m_ownPoints[j], points[0], points[1]))
                Append(*other, type, j, 0, true);
        }
    }

private:
    void CheckLimit() {
        if (m_found.size() >= m_limit) m_stopped = true;
    }

    void Append(RVMEPComponentObj& other, ComponentType type, size_t own, size_t others, bool onRun) {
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

// The straight runs filed in coarse cubic cells: each run in every cell its
// box touches. A point within the tolerance of a run is so of a point in
// that box, which lies in a cell within the tolerance round the point. A run
// across too many cells is kept aside and always looked at.
class RunCells {
public:
    struct Run {
        RVPoint3D start;
        RVPoint3D end;
        uint32_t at = 0;
    };

    void Clear() {
        m_runs.clear();
        m_cells.clear();
        m_wide.clear();
    }
    // Room for about this many runs of a few cells each.
    void Reserve(size_t runs) {
        m_runs.reserve(runs);
        m_cells.reserve(2 * runs);
    }

    void Add(const Run& run) {
        const auto index = static_cast<uint32_t>(m_runs.size());
        m_runs.push_back(run);
        const Cell low = CellOf(
            {std::min(run.start.x, run.end.x), std::min(run.start.y, run.end.y), std::min(run.start.z, run.end.z)});
        const Cell high = CellOf(
            {std::max(run.start.x, run.end.x), std::max(run.start.y, run.end.y), std::max(run.start.z, run.end.z)});
        int64_t count = 1;
        for (size_t axis = 0; axis < 3; ++axis) count *= high[axis] - low[axis] + 1;
        if (count > kMostCells) {
            m_wide.push_back(index);
            return;
        }
        for (int64_t x = low[0]; x <= high[0]; ++x)
            for (int64_t y = low[1]; y <= high[1]; ++y)
                for (int64_t z = low[2]; z <= high[2]; ++z) m_cells[{x, y, z}].push_back(index);
    }

    // Appends the positions of the runs that `p` lies on (repeats possible).
    template <class OnRun>
    void On(const RVPoint3D& p, OnRun onRun, std::vector<uint32_t>& out) const {
        const auto take = [&](uint32_t index) {
            if (onRun(p, m_runs[index].start, m_runs[index].end)) out.push_back(m_runs[index].at);
        };
        const double t = kConnectionTolerance;
        const Cell low = CellOf({p.x - t, p.y - t, p.z - t});
        const Cell high = CellOf({p.x + t, p.y + t, p.z + t});
        for (int64_t x = low[0]; x <= high[0]; ++x)
            for (int64_t y = low[1]; y <= high[1]; ++y)
                for (int64_t z = low[2]; z <= high[2]; ++z)
                    if (const auto it = m_cells.find({x, y, z}); it != m_cells.end())
                        for (uint32_t index : it->second) take(index);
        for (uint32_t index : m_wide) take(index);
    }

private:
    using Cell = std::array<int64_t, 3>;
    struct CellHash {
        size_t operator()(const Cell& c) const {
            return std::hash<int64_t>()(c[0] * 73856093 ^ c[1] * 19349663 ^ c[2] * 83492791);
        }
    };
    // A metre in the host's length unit: a few cells for a usual run.
    static constexpr double kCellSize = 1000.0;
    static constexpr int64_t kMostCells = 256;

    static Cell CellOf(const RVPoint3D& p) {
        return {static_cast<int64_t>(std::floor(p.x / kCellSize)), static_cast<int64_t>(std::floor(p.y / kCellSize)),
                static_cast<int64_t>(std::floor(p.z / kCellSize))};
    }

    std::vector<Run> m_runs;
    std::unordered_map<Cell, std::vector<uint32_t>, CellHash> m_cells;
    std::vector<uint32_t> m_wide;
};

// Every component of one discipline with its connection points, in the
// order of the drawing, and the cells of the tolerance that hold each point.
struct ConnectionIndex {
    struct Entry {
        RVHandle component = nullptr;
        bool hasPoints = false;
        bool runCandidate = false;  // a straight segment group or junction
    };
    uint64_t mark = 0;
    std::vector<Entry> entries;
    std::unordered_map<RVHandle, size_t> position;
    PointCells cells;
    RunCells runs;  // the straight segment groups and junctions
    // Entries with points before each position.
    std::vector<uint32_t> withPointsBefore;

    void Build(Discipline discipline) {
        std::vector<RVHandle> components;
        CollectMEPComponentHandles(components, discipline);
        entries.clear();
        position.clear();
        cells.Clear();
        runs.Clear();
        runs.Reserve(components.size());
        cells.Reserve(2 * components.size());
        position.reserve(components.size());
        entries.reserve(components.size());
        withPointsBefore.reserve(components.size() + 1);
        withPointsBefore.assign(1, 0);
        for (RVHandle component : components) {
            Discipline d = Discipline::kNone;
            ComponentType type = ComponentType::kUnknown;
            std::vector<RVPoint3D> points;
            RVPolygon3D path;
            if (IdentifyMEPComponent(component, d, type) && type == ComponentType::kSegmentGroup) {
                // A group's connection points are the ends of its path, read
                // without the whole wrapper.
                path = ReadComponentPath(component);
                points = ComponentEndPoints(component, path);
            } else if (const std::unique_ptr<RVMEPComponentObj> wrapper = CreateMEPComponentObj(component, d, type)) {
                wrapper->GetConnectionPoints(points);
                wrapper->GetPath3D(path, false);
            }
            const auto at = static_cast<uint32_t>(entries.size());
            const bool run = (type == ComponentType::kSegmentGroup || type == ComponentType::kJunction) &&
                             path.vertices.size() == 2 && points.size() >= 2;
            entries.push_back({component, !points.empty(), run});
            position[component] = at;
            for (const RVPoint3D& p : points) cells.Add(p, at);
            if (run) runs.Add({points[0], points[1], at});
            withPointsBefore.push_back(withPointsBefore.back() + (points.empty() ? 0 : 1));
        }
    }
};

// The index of a discipline, made again when the document changed.
const ConnectionIndex& IndexOf(Discipline discipline) {
    static std::array<std::optional<ConnectionIndex>, 4> indices;
    std::optional<ConnectionIndex>& index = indices[static_cast<size_t>(std::clamp(ToCode(discipline), 0, 3))];
    const uint64_t mark = gSDK->GetDocumentChangeMark();
    if (!index || index->mark != mark) {
        index.emplace();
        index->Build(discipline);
        // Reading the components may have completed settings formats.
        index->mark = gSDK->GetDocumentChangeMark();
    }
    return *index;
}

}  // namespace

std::vector<RVPoint3D> ComponentEndPoints(RVHandle object, const RVPolygon3D& path) {
    std::vector<RVPoint3D> points;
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
    if (!walk.HasPoints()) return {};
    if (!candidates.empty()) {
        for (RVHandle candidate : candidates) walk.Examine(candidate);
        return walk.Take();
    }
    // Only the candidates that can match are examined; between two of them
    // the walk would only have compared, and tested the limit.
    const ConnectionIndex& index = IndexOf(own.GetDiscipline());
    std::vector<RVPoint3D> ownPoints;
    own.GetConnectionPoints(ownPoints);
    std::vector<uint32_t> positions;
    for (const RVPoint3D& p : ownPoints) index.cells.Near(p, positions);
    // A run that no point of its lies on could only be compared and passed
    // over; it is left out like any other candidate too far away.
    if (own.Properties().ComponentType == ComponentType::kSegmentGroup)
        for (const RVPoint3D& p : ownPoints) index.runs.On(p, OnSegment, positions);
    std::ranges::sort(positions);
    positions.erase(std::unique(positions.begin(), positions.end()), positions.end());
    const auto ownAt = index.position.find(own.GetHandle());
    const int64_t ownPosition = ownAt == index.position.end() ? -1 : static_cast<int64_t>(ownAt->second);
    int64_t previous = -1;
    for (uint32_t at : positions) {
        if (walk.Stopped()) break;
        if (static_cast<int64_t>(at) == ownPosition) continue;
        uint32_t between = index.withPointsBefore[at] - index.withPointsBefore[static_cast<size_t>(previous + 1)];
        if (ownPosition > previous && ownPosition < static_cast<int64_t>(at) &&
            index.entries[static_cast<size_t>(ownPosition)].hasPoints)
            --between;
        if (between > 0) walk.PassOver();
        if (walk.Stopped()) break;
        walk.Examine(index.entries[at].component);
        previous = at;
    }
    return walk.Take();
}

std::vector<RVHandle> ComponentsNearPoints(const std::vector<RVPoint3D>& points, Discipline discipline) {
    if (points.empty()) return {};
    const ConnectionIndex& index = IndexOf(discipline);
    std::vector<RVHandle> near;
    for (uint32_t at : index.cells.NearAny(points)) near.push_back(index.entries[at].component);
    return near;
}

std::vector<ComponentConnection> ListConnectionsAtEnd(RVHandle component, bool atEnd) {
    Discipline discipline = Discipline::kNone;
    ComponentType type = ComponentType::kUnknown;
    const std::unique_ptr<RVMEPComponentObj> wrapper = CreateMEPComponentObj(component, discipline, type);
    if (!wrapper) return {};
    std::vector<ComponentConnection> kept;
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
    for (ComponentConnection& c : wrapper->FindConnectedNeighbours(candidates))
        if (c.Other != excluded) kept.push_back(std::move(c));
    return kept;
}

void SelectConnectedComponents(bool downwards) {
    const RVHandle first = gSDK->GetFirstSelectedObject();
    Discipline discipline = Discipline::kNone;
    ComponentType type = ComponentType::kUnknown;
    if (!first || !IdentifyMEPComponent(first, discipline, type)) return;
    // The selected objects of the layer, from the first one on.
    std::vector<RVHandle> start;
    for (RVHandle object = first; object; object = gSDK->GetNextObject(object))
        if (gSDK->IsObjectSelected(object)) start.push_back(object);
    std::vector<RVHandle> visited{first};
    std::unordered_set<RVHandle> seen{first};
    for (RVHandle object : start) {
        std::vector<ComponentConnection> list = ListConnectionsAtEnd(object, downwards);
        for (size_t i = 0; i < list.size(); ++i) {
            const RVHandle other = list[i].Other;
            if (!seen.insert(other).second) continue;
            visited.push_back(other);
            std::vector<ComponentConnection> more = ListConnectionsAtEnd(other, downwards);
            list.insert(list.end(), std::make_move_iterator(more.begin()), std::make_move_iterator(more.end()));
        }
    }
    for (RVHandle object : visited) gSDK->SetObjectSelected(object, 1);
}

}  // namespace Norvaskel
