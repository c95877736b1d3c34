#include "SolidCache.h"

#include <algorithm>

#include "DrawingViews.h"
#include "geometry/SolidBooleans.h"
#include "geometry/WallBody.h"
#include "sdk/SDKTypes.h"

namespace StandIn {
namespace {

bool IsBody(const ObjectData& data) {
    return data.As<ExtrusionData>() || data.As<SweepData>() || data.As<LoftData>() || data.As<WallData>() ||
           data.As<SolidBodyData>();
}

// A wall changes with what is inserted into it: its mark is the latest of
// its own and theirs.
uint64_t MarkOf(const Document& doc, ObjectId id, const ObjectData& data) {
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
    for (ObjectId inserted : wall.members) {
        const ObjectData* data = doc.Get(inserted);
        const ParametricData* holder = data ? data->As<ParametricData>() : nullptr;
        const ObjectData* holes = holder ? doc.Get(holder->holeGroup) : nullptr;
        bool cut = false;
        if (holes && holes->parent == inserted)
            for (ObjectId body : holes->members)
                if (const Geometry::Solid& solid = solids.Of(doc, body); !solid.Empty()) {
                    cutters.push_back(solid.Transformed(data->matrix));
                    cut = true;
                }
        if (!cut) cutters.push_back(Geometry::BoxSolid(Bounds3DOf(doc, solids, inserted)));
    }
    return cutters;
}

// Kept shapes beyond this many are dropped all at once: a long session of
// edits would otherwise keep every shape it ever made.
constexpr size_t kMostKeptShapes = 20000;

Geometry::Solid OneBody(const std::vector<Geometry::Solid>& bodies) {
    return bodies.size() == 1 ? bodies.front() : Geometry::Solid();
}

}  // namespace

template <typename BuildShape>
Geometry::Solid SolidCache::Shape(std::string key, BuildShape build) {
    if (const auto it = m_shapes.find(key); it != m_shapes.end()) return it->second;
    Geometry::Solid solid = build();
    ++m_kernelBuilds;
    if (m_shapes.size() >= kMostKeptShapes) m_shapes.clear();
    m_shapes.emplace(std::move(key), solid);
    return solid;
}

Geometry::Solid SolidCache::Build(const Document& doc, const ObjectData& data) {
    Geometry::Solid solid;
    if (const WallData* wall = data.As<WallData>()) {
        solid = Geometry::WallSolid(wall->start, wall->end, wall->thickness, wall->height, wall->foot,
                                    OpeningsOf(doc, *this, data));
        ++m_kernelBuilds;
    } else if (const ExtrusionData* extrusion = data.As<ExtrusionData>()) {
        solid = Geometry::Extrude(extrusion->profile, extrusion->bottom, extrusion->top);
        ++m_kernelBuilds;
    } else if (const SweepData* sweep = data.As<SweepData>()) {
        if (const auto framed = Geometry::StartFramed(sweep->path)) {
            solid = Shape("sweep" + Geometry::ShapeKey(sweep->profile, framed->path), [&] {
                        return OneBody(Geometry::SweepAlongPath(sweep->profile, framed->path));
                    }).Placed(framed->placement);
        } else {
            solid = OneBody(Geometry::SweepAlongPath(sweep->profile, sweep->path));
            ++m_kernelBuilds;
        }
    } else if (const LoftData* loft = data.As<LoftData>()) {
        solid = Geometry::Loft(loft->sections, loft->ruled);
        ++m_kernelBuilds;
    } else if (const SolidBodyData* body = data.As<SolidBodyData>()) {
        solid = Geometry::FromBytes(body->shape);
    }
    if (solid.Empty() || data.matrix == RVTransformMatrix{}) return solid;
    return data.As<SweepData>() ? solid.Placed(data.matrix) : solid.Transformed(data.matrix);
}

SolidCache::Entry* SolidCache::Current(const Document& doc, ObjectId id) {
    const ObjectData* data = doc.Get(id);
    if (!data) return nullptr;
    const uint64_t mark = MarkOf(doc, id, *data);
    auto it = m_entries.find(id);
    if (it != m_entries.end() && it->second.document == doc.Serial() && it->second.mark == mark) return &it->second;
    Entry entry{doc.Serial(), mark, Build(doc, *data), std::nullopt};
    ++m_builds;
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
    Entry& entry = m_entries.at(id);
    if (!entry.bounds) entry.bounds = solid.Bounds();
    return *entry.bounds;
}

}  // namespace StandIn
