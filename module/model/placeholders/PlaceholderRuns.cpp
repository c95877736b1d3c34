/*
 * Finds which placeholders touch each other and keeps their association records in step.
 * PlaceholderEndIndex files the candidates' end points in tolerance-sized cells and their straight
 * runs in larger cells, so FindConnectedPlaceholders tests only nearby candidates with TouchOf.
 * UpdateAssociations writes each touch into both sides' records and tells the support object about
 * touched air terminals. The free functions walk, detach and spread classification along the
 * stored records, split a run into two placeholders and intersect two straight runs.
 */
#include "model/placeholders/PlaceholderRuns.h"

#include <algorithm>
#include <cmath>
#include <unordered_set>

#include "core/geometry/GeometryHelpers.h"
#include "core/host/UndoScope.h"
#include "core/records/SharedParams.h"
#include "model/equipment/RVMEPEquipmentObj.h"
#include "model/placeholders/IMEPPlaceholderSupport.h"
#include "model/placeholders/PlaceholderAssociation.h"
#include "rvfc/RVCOMPtr.h"
#include "rvfc/SDKLayer.h"

namespace Norvaskel {
namespace {

using RVFC::RVObjects::RVParametricObj;

// One value serves as the touching distance, the per-axis bound of Coincide and the cell size for
// end points.
constexpr double kTolerance = 0.1;

double DistanceSquared(const RVPoint3D& a, const RVPoint3D& b) {
    const double dx = a.x - b.x;
    const double dy = a.y - b.y;
    const double dz = a.z - b.z;
    return dx * dx + dy * dy + dz * dz;
}

// Points 0.06 apart in both x and y give 0.0072, under 0.01, and touch.
bool Touch(const RVPoint3D& a, const RVPoint3D& b) { return DistanceSquared(a, b) < kTolerance * kTolerance; }

bool Coincide(const RVPoint3D& a, const RVPoint3D& b) {
    // A box rather than a ball: points 0.09 apart on every axis coincide, though at about 0.156
    // apart they do not Touch.
    return std::abs(a.x - b.x) < kTolerance && std::abs(a.y - b.y) < kTolerance && std::abs(a.z - b.z) < kTolerance;
}

// The point lies on the segment, ends included, within the tolerance.
bool OnSegment(const RVPoint3D& p, const RVPoint3D& a, const RVPoint3D& b) {
    const RVVector3D ab{b.x - a.x, b.y - a.y, b.z - a.z};
    const double length2 = ab.x * ab.x + ab.y * ab.y + ab.z * ab.z;
    double t = 0;
    // The projection parameter is clamped to 0..1, so the ends count; a zero-length segment keeps
    // t at 0 and compares with a. For a segment from (0,0,0) to (10,0,0), the point (4, 0.05, 0)
    // gives t 0.4, lies 0.05 from (4,0,0) and is on it. The point (12,0,0) clamps to 1 and lies 2
    // away.
    if (length2 > 0) t = std::clamp(((p.x - a.x) * ab.x + (p.y - a.y) * ab.y + (p.z - a.z) * ab.z) / length2, 0.0, 1.0);
    return Touch(p, {a.x + t * ab.x, a.y + t * ab.y, a.z + t * ab.z});
}

// Floor rather than truncation, so -0.05 with size 0.1 falls in cell -1, not 0.
int64_t CellOf(double value, double size) { return static_cast<int64_t>(std::floor(value / size)); }

uint64_t CellKey(int64_t x, int64_t y, int64_t z) {
    // Mixes the three cell numbers into one map key. Two cells may share a key, which only adds
    // candidates, since TouchOf tests the actual points.
    const auto mix = [](uint64_t h, int64_t v) {
        return (h ^ static_cast<uint64_t>(v)) * 0x100000001B3ull + 0x9E3779B97F4A7C15ull;
    };
    return mix(mix(mix(0xCBF29CE484222325ull, x), y), z);
}

// The keys of the cells of size `size` that a box around the point, grown by
// the tolerance, overlaps.
template <class F>
void ForCellsAround(const RVPoint3D& low, const RVPoint3D& high, double size, F&& f) {
    for (int64_t x = CellOf(low.x - kTolerance, size); x <= CellOf(high.x + kTolerance, size); ++x)
        for (int64_t y = CellOf(low.y - kTolerance, size); y <= CellOf(high.y + kTolerance, size); ++y)
            for (int64_t z = CellOf(low.z - kTolerance, size); z <= CellOf(high.z + kTolerance, size); ++z)
                f(CellKey(x, y, z));
}

// The touch between own ends and a candidate, as the search defines it.
bool TouchOf(const std::vector<RVPoint3D>& own, const PlaceholderEndIndex::Entry& candidate,
             PlaceholderConnection& out) {
    // End-to-end touches are tried first, and the first pair found wins; k, the candidate's end
    // index, becomes its association key.
    for (size_t j = 0; j < own.size(); ++j)
        for (size_t k = 0; k < candidate.Ends.size(); ++k)
            if (Touch(own[j], candidate.Ends[k])) {
                out = {candidate.Object, static_cast<int32_t>(j), static_cast<int32_t>(k)};
                return true;
            }
    // Only when no ends touch is an own end tested against a straight candidate's run, with key 2
    // for a touch on the run.
    if (!candidate.Straight) return false;
    for (size_t l = 0; l < own.size(); ++l)
        if (OnSegment(own[l], candidate.Ends[0], candidate.Ends[1])) {
            out = {candidate.Object, static_cast<int32_t>(l), 2};
            return true;
        }
    return false;
}

// Indices of 0 or below name nothing, as in the stored associations.
RVHandle ObjectOfIndex(int32_t index) { return index > 0 ? gSDK->GetObjectByInternalIndex(index) : nullptr; }

bool IsPlaceholder(RVHandle object) {
    Discipline discipline = Discipline::kNone;
    ComponentType type = ComponentType::kUnknown;
    // Needs both a placeholder identity and the parametric host type.
    return IdentifyMEPPlaceholder(object, discipline, type) &&
           gSDK->GetObjectTypeCode(object) == RVObjectType::kParametric;
}

RVVector3D StartDirection(RVHandle object) {
    const RVMEPPlaceholderObj wrapper(object, true);
    const RVVector2D d = wrapper.GetEndDirection(true);
    // A plan direction with z set to 0, so aligned runs at different heights still match.
    return {d.x, d.y, 0};
}

}  // namespace

PlaceholderEndIndex::PlaceholderEndIndex(Discipline discipline) { Build(CollectMEPPlaceholderHandles(discipline, 3)); }

PlaceholderEndIndex::PlaceholderEndIndex(const std::vector<RVHandle>& placeholders) { Build(placeholders); }

void PlaceholderEndIndex::Build(const std::vector<RVHandle>& placeholders) {
    m_entries.reserve(placeholders.size());
    double total = 0;
    for (RVHandle object : placeholders) {
        const RVMEPPlaceholderObj wrapper(object, true);
        Entry entry{object, wrapper.GetConnectionPoints(), false};
        // A placeholder with no connection points can touch nothing and is not filed.
        if (entry.Ends.empty()) continue;
        RVPolygon3D path;
        wrapper.GetPath3D(path, false);
        // Straight means exactly two path vertices; only straight runs can be touched along their
        // length.
        entry.Straight = path.vertices.size() == 2;
        total += std::sqrt(DistanceSquared(entry.Ends[0], entry.Ends[1]));
        m_entries.push_back(std::move(entry));
    }
    // Runs are filed in cells about as long as a run, so each lies in few.
    if (!m_entries.empty()) m_runCell = std::max(total / static_cast<double>(m_entries.size()), 1.0);
    for (size_t i = 0; i < m_entries.size(); ++i) {
        for (const RVPoint3D& end : m_entries[i].Ends)
            m_endCells[CellKey(CellOf(end.x, kTolerance), CellOf(end.y, kTolerance), CellOf(end.z, kTolerance))]
                .push_back(i);
        // Bent runs are found only by their ends.
        if (m_entries[i].Straight) AddSegment(i);
    }
}

void PlaceholderEndIndex::AddSegment(size_t entry) {
    const RVPoint3D& a = m_entries[entry].Ends[0];
    const RVPoint3D& b = m_entries[entry].Ends[1];
    const RVPoint3D low{std::min(a.x, b.x), std::min(a.y, b.y), std::min(a.z, b.z)};
    const RVPoint3D high{std::max(a.x, b.x), std::max(a.y, b.y), std::max(a.z, b.z)};
    // Every cell the segment's box, grown by the tolerance, overlaps gets the entry. From (0,0,0)
    // to (9,0,0) with cell 4, x spans cells -1 to 2 and y and z span -1 to 0, giving 16 keys.
    ForCellsAround(low, high, m_runCell, [&](uint64_t key) { m_runCells[key].push_back(entry); });
}

std::vector<const PlaceholderEndIndex::Entry*> PlaceholderEndIndex::Candidates(
    const std::vector<RVPoint3D>& points) const {
    std::vector<size_t> found;
    const auto take = [&](const std::unordered_map<uint64_t, std::vector<size_t>>& cells, uint64_t key) {
        if (const auto it = cells.find(key); it != cells.end())
            found.insert(found.end(), it->second.begin(), it->second.end());
    };
    for (const RVPoint3D& p : points) {
        // End cells near the point catch touching ends, including those just across a cell border.
        ForCellsAround(p, p, kTolerance, [&](uint64_t key) { take(m_endCells, key); });
        const uint64_t key = CellKey(CellOf(p.x, m_runCell), CellOf(p.y, m_runCell), CellOf(p.z, m_runCell));
        take(m_runCells, key);
        // A point near a cell border may touch a run filed only next door.
        ForCellsAround(p, p, m_runCell, [&](uint64_t near) {
            if (near != key) take(m_runCells, near);
        });
    }
    // An entry reached through several cells or points is kept once, and the result follows Build
    // order. The pointers stay valid only while the index lives.
    std::sort(found.begin(), found.end());
    found.erase(std::unique(found.begin(), found.end()), found.end());
    std::vector<const Entry*> out;
    out.reserve(found.size());
    for (size_t i : found) out.push_back(&m_entries[i]);
    return out;
}

std::vector<PlaceholderConnection> RVMEPPlaceholderObj::FindConnectedPlaceholders(
    const std::vector<RVHandle>& candidates) const {
    if (m_connectionPoints.empty()) return {};
    // With no candidates given, every placeholder of the discipline is indexed for this one call.
    if (candidates.empty()) return FindConnectedPlaceholders(PlaceholderEndIndex(m_discipline));
    return FindConnectedPlaceholders(PlaceholderEndIndex(candidates));
}

std::vector<PlaceholderConnection> RVMEPPlaceholderObj::FindConnectedPlaceholders(
    const PlaceholderEndIndex& index) const {
    std::vector<PlaceholderConnection> out;
    if (m_connectionPoints.empty()) return out;
    for (const PlaceholderEndIndex::Entry* candidate : index.Candidates(m_connectionPoints)) {
        // The object's own entry is skipped; each other candidate gives at most one touch.
        if (candidate->Object == m_handle) continue;
        PlaceholderConnection touch;
        if (TouchOf(m_connectionPoints, *candidate, touch)) out.push_back(touch);
    }
    return out;
}

void RVMEPPlaceholderObj::UpdateAssociations() const {
    PlaceholderAssociation own(m_handle);
    // Compares by internal index, the form the records hold.
    const auto listed = [](const PlaceholderAssociation& association, RVHandle object, int32_t key) {
        const std::vector<int32_t> indices = association.GetIndices(key);
        return std::find(indices.begin(), indices.end(), gSDK->GetObjectInternalIndex(object)) != indices.end();
    };
    // A touch already listed is not listed again, so recording a run whose
    // neighbours were recorded before keeps one entry per touch.
    for (const PlaceholderConnection& touch : FindConnectedPlaceholders()) {
        // Each side records the touch under its own key: this object under its end index and the
        // other under the key TouchOf chose. Each other object is saved at once.
        if (!listed(own, touch.Other, touch.OwnPointIndex)) own.AddObject(touch.Other, touch.OwnPointIndex);
        PlaceholderAssociation other(touch.Other);
        if (listed(other, m_handle, touch.OtherKey)) continue;
        other.AddObject(m_handle, touch.OtherKey);
        other.Save();
    }
    // With both ends already associated, air terminals are not searched.
    if (own.HasAssociations(0) && own.HasAssociations(1)) {
        own.Save();
        return;
    }
    std::vector<RVHandle> terminals;
    // Terminal touches use key 0 on the terminal's side.
    for (const PlaceholderConnection& touch : FindConnectedAirTerminals()) {
        if (!listed(own, touch.Other, touch.OwnPointIndex)) own.AddObject(touch.Other, touch.OwnPointIndex);
        PlaceholderAssociation other(touch.Other);
        if (!listed(other, m_handle, touch.OtherKey)) {
            other.AddObject(m_handle, touch.OtherKey);
            other.Save();
        }
        terminals.push_back(touch.Other);
    }
    // The object's own record is saved once, after all touches are added.
    own.Save();
    if (terminals.empty()) return;
    RVFC::RVCOMPtr<RerureVidez::Objects::IMEPPlaceholderSupport> support(
        RerureVidez::Objects::IMEPPlaceholderSupport::kID);
    if (!support) return;
    // Each call replaces the support's kept object, so only the last terminal remains for
    // TakeNotifiedObject. Without the support object nothing is notified, though the records are
    // already saved.
    for (RVHandle terminal : terminals) support->NotifyObjectChanged(terminal);
}

std::vector<PlaceholderConnection> RVMEPPlaceholderObj::FindConnectedAirTerminals(
    const std::vector<RVHandle>& candidates) const {
    std::vector<PlaceholderConnection> found;
    if (m_connectionPoints.empty()) return found;
    const std::vector<RVHandle> terminals =
        candidates.empty() ? AirTerminalsNearPoints(m_connectionPoints) : candidates;
    for (RVHandle terminal : terminals) {
        if (terminal == m_handle) continue;
        std::vector<MEPConnectorData> connectors;
        // Positions come in world coordinates, raised by the terminal's layer.
        if (!RVMEPEquipmentObj(terminal).GetConnectorData(connectors, m_discipline)) continue;
        const auto touching = [&](size_t end) {
            return std::any_of(connectors.begin(), connectors.end(),
                               [&](const MEPConnectorData& c) { return Touch(c.Position, m_connectionPoints[end]); });
        };
        // Only the first of the object's ends that touches any connector is recorded, one
        // connection per terminal.
        for (size_t end = 0; end < m_connectionPoints.size(); ++end)
            if (touching(end)) {
                found.push_back({terminal, static_cast<int32_t>(end), 0});
                break;
            }
    }
    return found;
}

bool RVMEPPlaceholderObj::HasSameClassification(const RVMEPPlaceholderObj* other, bool byFamilyType) const {
    if (!other) return false;
    if (byFamilyType) {
        FamilyTypeRecord mine;
        FamilyTypeRecord theirs;
        GetFamilyType(mine);
        other->GetFamilyType(theirs);
        // By family type, both the id and the family must match. Otherwise the family index must
        // match and the name must match ignoring case.
        return mine.Id == theirs.Id && mine.Family == theirs.Family;
    }
    FamilyRecord mine;
    FamilyRecord theirs;
    GetFamily(mine);
    other->GetFamily(theirs);
    return mine.Index == theirs.Index && mine.Name.EqualNoCase(theirs.Name);
}

RVHandle RVMEPPlaceholderObj::SplitAtPoint(const RVPoint3D& worldPoint) {
    if (m_path3D.vertices.size() < 2) return nullptr;
    RVTransformMatrix matrix;
    gSDK->GetObjectMatrix(m_handle, matrix);
    // Brought into the path's own coordinates and lowered by the elevation the host gives, to
    // compare with the cached vertices.
    RVPoint3D point = matrix.InverseTransformPoint(worldPoint);
    point.z -= gSDK->GetObjectLayerElevation(nullptr);
    const RVPoint3D a = m_path3D.vertices[0];
    const RVPoint3D b = m_path3D.vertices[1];
    // Only the first segment can be split. The point must lie on it within the tolerance and not
    // coincide with either end, since a split there would leave a half of near-zero length.
    if (!OnSegment(point, a, b) || Coincide(point, a) || Coincide(point, b)) return nullptr;

    const UndoScope recording;
    const auto world = [&](const RVPoint3D& p) { return matrix.TransformPoint(p); };
    // The first half keeps object coordinates because it becomes this object's path. The second
    // goes through the matrix into world coordinates for the placeholder built on it.
    const RVHandle firstPath = gSDK->CreatePolygon3D({{a, point}, false});
    const RVHandle secondPath = gSDK->CreatePolygon3D({{world(point), world(b)}, false});
    if (!firstPath || !secondPath) return nullptr;
    // Recorded before anything changes: both new paths as new, this object before its change, and
    // the old path before it is replaced.
    recording.RecordNewObject(firstPath);
    recording.RecordNewObject(secondPath);
    recording.RecordBeforeModify(m_handle);
    if (m_pathHandle) recording.RecordBeforeDelete(m_pathHandle);
    SetPathObject(firstPath);
    const RVHandle made = CreateMEPPlaceholderOnPath(secondPath, m_discipline);
    if (made) {
        // The new half is the same run: it takes every parameter but the
        // derived ones, which its recalculation writes.
        RVFC::RVObjects::RVRecordObj copy = RVParametricObj(made).GetParamRecord();
        for (int32_t i = 0; i < GetParamCount(); ++i) {
            const TXString name = GetParamName(i);
            if (name == TXString(SharedParam::kUID.name)) continue;
            // Both are placeholders of one kind: the copy has every parameter.
            RVFC::IgnoreWriteFailure(copy.SetFieldText(name, GetParamText(i)));
        }
        // The new half also takes the class, is left unselected and is regenerated with the copied
        // parameters.
        gSDK->SetObjectClassId(made, gSDK->GetObjectClassId(m_handle));
        gSDK->SetObjectSelected(made, false);
        gSDK->RegenerateObject(made);
    }
    // Regenerating and reloading make the caches and connection points describe the shortened
    // first half. Null is returned if no new placeholder was made, though this object is already
    // shortened.
    gSDK->RegenerateObject(m_handle);
    LoadPath();
    CollectConnectionPoints();
    return made;
}

void DetachPlaceholderAssociations(RVHandle object) {
    if (!object) return;
    PlaceholderAssociation own(object);
    const int32_t self = own.GetOwnIndex();
    for (int32_t key = 0; key < PlaceholderAssociation::kKeyCount; ++key)
        for (int32_t index : own.GetIndices(key)) {
            // Objects that are gone are skipped.
            const RVHandle other = ObjectOfIndex(index);
            if (!other) continue;
            PlaceholderAssociation theirs(other);
            // Only the first key that lists this object loses one entry.
            const int32_t listedUnder = theirs.FindKey(self);
            if (listedUnder < 0) continue;
            theirs.RemoveIndex(self, listedUnder);
            theirs.Save();
        }
    // Clearing then saving removes all of this object's stored arrays.
    own.ClearAll();
    own.Save();
}

void CollectAssociatedObjects(std::vector<RVHandle>& list, RVHandle object, bool walk) {
    // Objects already in the list are treated as seen and are not added again. The start object is
    // not marked seen, so with `walk` it is appended when a neighbour lists it back;
    // SpreadClassification skips it.
    std::unordered_set<RVHandle> seen(list.begin(), list.end());
    std::vector<RVHandle> stack{object};
    // Depth first in key and list order: the next object to open is always
    // the most recently found one.
    while (!stack.empty()) {
        const RVHandle current = stack.back();
        stack.pop_back();
        const PlaceholderAssociation association(current);
        std::vector<RVHandle> found;
        for (int32_t key = 0; key < PlaceholderAssociation::kKeyCount; ++key)
            for (int32_t index : association.GetIndices(key)) {
                const RVHandle other = ObjectOfIndex(index);
                // Entries of objects that are gone are neither followed nor kept.
                if (!other || !seen.insert(other).second) continue;
                list.push_back(other);
                found.push_back(other);
            }
        // Without `walk`, only the start object's direct associations are listed.
        if (!walk) break;
        // Pushed in reverse, so the first one found is opened next.
        stack.insert(stack.end(), found.rbegin(), found.rend());
    }
}

bool CollectAlignedPlaceholders(std::vector<RVHandle>& list, RVHandle object, bool walk) {
    std::unordered_set<RVHandle> seen(list.begin(), list.end());
    bool appended = false;
    std::vector<RVHandle> stack{object};
    while (!stack.empty()) {
        const RVHandle current = stack.back();
        stack.pop_back();
        const RVVector3D direction = StartDirection(current);
        const PlaceholderAssociation association(current);
        std::vector<RVHandle> found;
        // Only end keys 0 and 1 count; touches on a run (key 2) are not followed.
        for (int32_t key = 0; key < 2; ++key)
            for (int32_t index : association.GetIndices(key)) {
                const RVHandle other = ObjectOfIndex(index);
                // Runs that are not aligned are not marked seen, so another neighbour may still
                // reach them, where they are tested against that neighbour's direction.
                if (!other || seen.count(other) || !IsPlaceholder(other)) continue;
                if (!IsSameOrOppositeDirection(direction, StartDirection(other))) continue;
                seen.insert(other);
                list.push_back(other);
                found.push_back(other);
                // True only when the start object's own neighbours add something; deeper finds do
                // not set it.
                if (current == object) appended = true;
            }
        if (!walk) break;
        stack.insert(stack.end(), found.rbegin(), found.rend());
    }
    return appended;
}

bool SpreadClassification(RVHandle object) {
    // Anything that is not a placeholder counts as done, and nothing changes.
    if (!IsPlaceholder(object)) return true;
    // Inside a step the host already holds open (an object event), the
    // changes belong to that step.
    UndoScope step =
        gSDK->IsUndoEventOpen() ? UndoScope() : UndoScope::Begin(RVUndoEvent::kCommand, "Spread classification");
    const RVParametricObj source(object);
    const TXString family = source.Get(SharedParam::kFamily);
    const TXString familyType = source.Get(SharedParam::kFamilyType);
    std::vector<RVHandle> connected;
    // The whole associated net is walked, terminals included, and then filtered to placeholders.
    CollectAssociatedObjects(connected, object, true);
    for (RVHandle other : connected) {
        if (other == object || !IsPlaceholder(other)) continue;
        RVParametricObj target(other);
        // Targets already matching, ignoring case, are neither recorded nor touched.
        if (target.Get(SharedParam::kFamily).EqualNoCase(family) &&
            target.Get(SharedParam::kFamilyType).EqualNoCase(familyType))
            continue;
        step.RecordBeforeModify(other);
        if (!target.Set(SharedParam::kFamily, family) || !target.Set(SharedParam::kFamilyType, familyType)) {
            // A run only partly classified is worse than one left as it was.
            step.SetCommit(false);
            return false;
        }
        // Each changed target is regenerated at once with its new classification.
        gSDK->RegenerateObject(other);
    }
    step.SetCommit(true);
    return true;
}

bool JoinPlaceholdersAtIntersection(PlaceholderRunRecord& first, PlaceholderRunRecord& second, const RVVector3D& offset,
                                    bool& atStart, bool& atEnd) {
    const RVMEPPlaceholderObj a(first.Object, true);
    const RVMEPPlaceholderObj b(second.Object, true);
    // Only runs of the same family are joined.
    if (!a.HasSameClassification(&b, false)) return false;
    a.GetPath3D(first.Path, true);
    b.GetPath3D(second.Path, true);
    // The world paths are written into both records, and the first path is shifted by the offset,
    // even when a later test returns false.
    for (RVPoint3D& p : first.Path.vertices) p = {p.x + offset.x, p.y + offset.y, p.z + offset.z};
    if (first.Path.vertices.size() != 2 || second.Path.vertices.size() != 2) return false;
    const RVPoint3D p = first.Path.vertices[0];
    const RVPoint3D q = second.Path.vertices[0];
    const RVVector3D u{first.Path.vertices[1].x - p.x, first.Path.vertices[1].y - p.y, first.Path.vertices[1].z - p.z};
    const RVVector3D v{second.Path.vertices[1].x - q.x, second.Path.vertices[1].y - q.y,
                       second.Path.vertices[1].z - q.z};
    const RVVector3D w{p.x - q.x, p.y - q.y, p.z - q.z};
    const double uu = u.x * u.x + u.y * u.y + u.z * u.z;
    const double uv = u.x * v.x + u.y * v.y + u.z * v.z;
    const double vv = v.x * v.x + v.y * v.y + v.z * v.z;
    const double uw = u.x * w.x + u.y * w.y + u.z * w.z;
    const double vw = v.x * w.x + v.y * w.y + v.z * w.z;
    // This is the closest-point solution of two lines, with s on the first and t on the second.
    // The denominator equals uu times vv times the squared sine of their angle, so any angle whose
    // sine is under 1e-6 is rejected.
    const double denominator = uu * vv - uv * uv;
    // Parallel, collinear, overlapping or degenerate: no single point.
    if (uu <= 0 || vv <= 0 || denominator <= 1e-12 * uu * vv) return false;
    // With p (0,0,0), u (10,0,0), q (5,-5,0) and v (0,10,0): uu and vv are 100, uv is 0, uw is -50
    // and vw is 50. That gives s and t of 0.5 and a crossing at (5,0,0).
    const double s = (uv * vw - vv * uw) / denominator;
    const double t = (uu * vw - uv * uw) / denominator;
    const double sLen = std::sqrt(uu);
    const double tLen = std::sqrt(vv);
    // Scaled by the lengths, the tolerance is a distance. On a first run of length 10, s of -0.005
    // lies 0.05 before its start and passes, while -0.02 lies 0.2 before and fails.
    if (s * sLen < -kTolerance || (s - 1) * sLen > kTolerance || t * tLen < -kTolerance || (t - 1) * tLen > kTolerance)
        return false;
    const RVPoint3D onFirst{p.x + s * u.x, p.y + s * u.y, p.z + s * u.z};
    const RVPoint3D onSecond{q.x + t * v.x, q.y + t * v.y, q.z + t * v.z};
    if (!Touch(onFirst, onSecond)) return false;  // skew lines miss each other
    // Both records get the point on the first line.
    first.Crossing = onFirst;
    second.Crossing = onFirst;
    // Both flags refer to the first run's path after the offset.
    atStart = Coincide(onFirst, first.Path.vertices[0]);
    atEnd = Coincide(onFirst, first.Path.vertices[1]);
    return true;
}

}  // namespace Norvaskel
