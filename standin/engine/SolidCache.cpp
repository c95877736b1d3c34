#include "SolidCache.h"

#include "geometry/SolidBooleans.h"
#include "sdk/SDKTypes.h"

namespace StandIn {
namespace {

Geometry::Solid Build(const ObjectData& data) {
    Geometry::Solid solid;
    if (const ExtrusionData* extrusion = data.As<ExtrusionData>()) {
        solid = Geometry::Extrude(extrusion->profile, extrusion->bottom, extrusion->top);
    } else if (const SweepData* sweep = data.As<SweepData>()) {
        const auto bodies = Geometry::SweepAlongPath(sweep->profile, sweep->path);
        if (bodies.size() == 1) solid = bodies.front();
    } else if (const LoftData* loft = data.As<LoftData>()) {
        solid = Geometry::Loft(loft->sections, loft->ruled);
    } else if (const SolidBodyData* body = data.As<SolidBodyData>()) {
        solid = Geometry::FromBytes(body->shape);
    }
    if (solid.Empty() || data.matrix == RVTransformMatrix{}) return solid;
    return solid.Transformed(data.matrix);
}

}  // namespace

SolidCache::Entry* SolidCache::Current(const Document& doc, ObjectId id) {
    const ObjectData* data = doc.Get(id);
    if (!data) return nullptr;
    const uint64_t mark = doc.ObjectChangeMark(id);
    auto it = m_entries.find(id);
    if (it != m_entries.end() && it->second.document == doc.Serial() && it->second.mark == mark) return &it->second;
    Entry entry{doc.Serial(), mark, Build(*data), std::nullopt};
    ++m_builds;
    return &(m_entries.insert_or_assign(id, std::move(entry)).first->second);
}

const Geometry::Solid& SolidCache::Of(const Document& doc, ObjectId id) {
    static const Geometry::Solid kNone;
    const ObjectData* data = doc.Get(id);
    if (!data ||
        !(data->As<ExtrusionData>() || data->As<SweepData>() || data->As<LoftData>() || data->As<SolidBodyData>()))
        return kNone;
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
