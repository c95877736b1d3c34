/*
 * Supplies the solid and the box of each body, caching an Entry per object id that stays valid
 * while the document serial and the body's change mark are unchanged. Current rebuilds on any
 * difference. Build dispatches on the body's kind: walls get openings cut from the solids of
 * inserted objects through nested Of calls, while sweeps and lofts that can be moved to a standard
 * frame are built once per shape key in m_shapes and then placed. BoundsOf measures the box
 * lazily, and for placed shapes it keeps one box per rotation inside the shared Kept. m_builds
 * counts entries built and m_kernelBuilds counts kernel calls.
 */
#include "SolidCache.h"

#include <algorithm>
#include <cstring>

#include "DrawingViews.h"
#include "geometry/SolidBooleans.h"
#include "geometry/WallBody.h"
#include "sdk/SDKTypes.h"

namespace StandIn {
namespace {

// Only these five kinds get an entry; Of returns the empty solid for any other object without
// touching the cache.
bool IsBody(const ObjectData& data) {
    return data.As<ExtrusionData>() || data.As<SweepData>() || data.As<LoftData>() || data.As<WallData>() ||
           data.As<SolidBodyData>();
}

// A wall changes with what is inserted into it: its mark is the latest of
// its own and theirs.
uint64_t MarkOf(const Document& doc, ObjectId id, const ObjectData& data) {
    // For a wall the mark is the maximum over its subtree, so editing an object inserted into the
    // wall also rebuilds the wall.
    uint64_t mark = doc.ObjectChangeMark(id);
    if (data.As<WallData>())
        for (ObjectId part : doc.Subtree(id, true)) mark = std::max(mark, doc.ObjectChangeMark(part));
    return mark;
}

// The openings of a wall, in the wall's coordinates: each inserted object's
// hole solid placed where the object stands, or, for an object without one,
// the box of what it draws.
std::vector<Geometry::Solid> OpeningsOf(const Document& doc, SolidCache& solids, const ObjectData& wall) {
    std::vector<Geometry::Solid> cutters;
    // Every wall member yields at least one cutter. Its hole group is used only while still
    // parented to that member, and each hole solid is moved by the member's matrix from the
    // member's coordinates into the wall's.
    for (ObjectId inserted : wall.members) {
        const ObjectData* data = doc.Get(inserted);
        const ParametricData* holder = data ? data->As<ParametricData>() : nullptr;
        const ObjectData* holes = holder ? doc.Get(holder->holeGroup) : nullptr;
        bool cut = false;
        if (holes && holes->parent == inserted)
            for (ObjectId body : holes->members)
                if (const Geometry::Solid& solid = solids.Of(doc, body); !solid.Empty()) {
                    cutters.push_back(solid.Placed(data->matrix));
                    cut = true;
                }
        // When no non-empty hole solid was found, the member's 3D box becomes the cutter.
        if (!cut) cutters.push_back(Geometry::BoxSolid(Bounds3DOf(doc, solids, inserted)));
    }
    return cutters;
}

// Kept shapes beyond this many are dropped all at once: a long session of
// edits would otherwise keep every shape it ever made.
constexpr size_t kMostKeptShapes = 20000;

Geometry::Solid OneBody(const std::vector<Geometry::Solid>& bodies) {
    // A sweep that yields several bodies or none is taken as empty rather than as any one of them.
    return bodies.size() == 1 ? bodies.front() : Geometry::Solid();
}

}  // namespace

template <typename BuildShape>
std::shared_ptr<SolidCache::Kept> SolidCache::Shape(std::string key, BuildShape build) {
    // A hit returns the same shared Kept, so every body of that shape shares its solid and its
    // boxes.
    if (const auto it = m_shapes.find(key); it != m_shapes.end()) return it->second;
    auto kept = std::make_shared<Kept>(Kept{build(), {}});
    ++m_kernelBuilds;
    // Clearing drops only the map's references; entries that still hold a shared_ptr keep their
    // Kept alive.
    if (m_shapes.size() >= kMostKeptShapes) m_shapes.clear();
    m_shapes.emplace(std::move(key), kept);
    return kept;
}

SolidCache::Built SolidCache::Build(const Document& doc, const ObjectData& data) {
    Built built;
    Geometry::Solid& solid = built.solid;
    if (const WallData* wall = data.As<WallData>()) {
        solid = Geometry::WallSolid(wall->start, wall->end, wall->thickness, wall->height, wall->foot,
                                    OpeningsOf(doc, *this, data));
        ++m_kernelBuilds;
    } else if (const ExtrusionData* extrusion = data.As<ExtrusionData>()) {
        solid = Geometry::Extrude(extrusion->profile, extrusion->bottom, extrusion->top);
        ++m_kernelBuilds;
    } else if (const SweepData* sweep = data.As<SweepData>()) {
        // When StartFramed cannot move the path to the origin frame, the sweep is built where it
        // stands and is not shared.
        if (const auto framed = Geometry::StartFramed(sweep->path)) {
            built.kept = Shape("sweep" + Geometry::ShapeKey(sweep->profile, framed->path),
                               [&] { return OneBody(Geometry::SweepAlongPath(sweep->profile, framed->path)); });
            // The framed placement takes the kept solid into the sweep's own coordinates; the
            // object's matrix is applied after that, below.
            solid = built.kept->solid.Placed(framed->placement);
        } else {
            solid = OneBody(Geometry::SweepAlongPath(sweep->profile, sweep->path));
            ++m_kernelBuilds;
        }
    } else if (const LoftData* loft = data.As<LoftData>()) {
        if (const auto framed = Geometry::Framed(loft->sections)) {
            built.kept = Shape("loft" + Geometry::LoftKey(framed->sections, loft->ruled),
                               [&] { return Geometry::Loft(framed->sections, loft->ruled); });
            solid = built.kept->solid.Placed(framed->placement);
        } else {
            solid = Geometry::Loft(loft->sections, loft->ruled);
            ++m_kernelBuilds;
        }
    } else if (const SolidBodyData* body = data.As<SolidBodyData>()) {
        // Stored bytes are decoded at each build and not counted in m_kernelBuilds.
        solid = Geometry::FromBytes(body->shape);
    }
    // Placed by its location where the placement is rigid: no copy.
    if (!solid.Empty() && data.matrix != RVTransformMatrix{}) solid = solid.Placed(data.matrix);
    return built;
}

// The box of a body placed from the kept shape: the shape's box at the
// body's turn, measured once, moved to where the body stands.
Geometry::Box3D SolidCache::KeptBounds(Kept& kept, const Geometry::Solid& placed) {
    // When the placed solid no longer shares surfaces with the kept one, its box is measured
    // directly.
    if (!placed.SharesSurfacesWith(kept.solid)) return placed.Bounds();
    RVTransformMatrix turn = placed.Location();
    const RVPoint3D move = turn.offset;
    turn.offset = {0, 0, 0};
    // The key is the raw bytes of the nine rotation entries, so only bit-identical rotations share
    // a box, and the translation is split off so bodies that differ only in position reuse it.
    std::string key(sizeof(double) * 9, '\0');
    const double rows[9] = {turn.row1.x, turn.row1.y, turn.row1.z, turn.row2.x, turn.row2.y,
                            turn.row2.z, turn.row3.x, turn.row3.y, turn.row3.z};
    std::memcpy(key.data(), rows, sizeof(rows));
    auto [it, added] = kept.boxes.try_emplace(std::move(key));
    // Measured once per rotation, with the offset taken out.
    if (added) it->second = placed.Relocated(turn).Bounds();
    Geometry::Box3D box = it->second;
    if (box.Empty()) return box;
    // Example: a kept box from (0,0,0) to (2,1,1) and a move of (10,5,0) give a box from (10,5,0)
    // to (12,6,1).
    box.min = {box.min.x + move.x, box.min.y + move.y, box.min.z + move.z};
    box.max = {box.max.x + move.x, box.max.y + move.y, box.max.z + move.z};
    return box;
}

SolidCache::Entry* SolidCache::Current(const Document& doc, ObjectId id) {
    const ObjectData* data = doc.Get(id);
    if (!data) return nullptr;
    const uint64_t mark = MarkOf(doc, id, *data);
    auto it = m_entries.find(id);
    // The serial check stops an entry made for another document from matching on the id alone.
    if (it != m_entries.end() && it->second.document == doc.Serial() && it->second.mark == mark) return &it->second;
    Built built = Build(doc, *data);
    Entry entry{doc.Serial(), mark, std::move(built.solid), std::move(built.kept), std::nullopt};
    ++m_builds;
    // insert_or_assign replaces a stale entry, dropping its bounds; references to unordered_map
    // elements survive other insertions, so the pointer stays valid until this id's entry is
    // replaced or the cache is cleared.
    return &(m_entries.insert_or_assign(id, std::move(entry)).first->second);
}

const Geometry::Solid& SolidCache::Of(const Document& doc, ObjectId id) {
    static const Geometry::Solid kNone;
    const ObjectData* data = doc.Get(id);
    if (!data || !IsBody(*data)) return kNone;
    Entry* entry = Current(doc, id);
    return entry ? entry->solid : kNone;
}

const Geometry::Box3D& SolidCache::BoundsOf(const Document& doc, ObjectId id) {
    static const Geometry::Box3D kEmpty;
    const Geometry::Solid& solid = Of(doc, id);
    if (solid.Empty()) return kEmpty;
    // A non-empty solid comes only from an entry that Of has just made current, so at() finds it.
    Entry& entry = m_entries.at(id);
    if (!entry.bounds) entry.bounds = entry.kept ? KeptBounds(*entry.kept, solid) : solid.Bounds();
    return *entry.bounds;
}

}  // namespace StandIn
