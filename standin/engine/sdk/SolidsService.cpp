#include <cmath>

#include "DrawingViews.h"
#include "Engine.h"
#include "GeometryObjects.h"
#include "sdk/EngineSDK.h"

namespace StandIn {
namespace {

bool IsClosed(const Geometry::NurbsCurve& curve) {
    if (!Geometry::IsValidCurve(curve)) return false;
    const RVPoint3D a = curve.pieces.front().vertices.front(), b = curve.pieces.back().vertices.back();
    return std::hypot(a.x - b.x, a.y - b.y, a.z - b.z) < 1e-9;
}

}  // namespace

RVHandle SolidsService::ExtrudeAlongPath(RVHandle curve, RVHandle profile) {
    Document& doc = m_engine.GetDocument();
    const ObjectData* path = doc.Get(m_engine.Resolve(curve));
    const ObjectData* outline = doc.Get(m_engine.Resolve(profile));
    const auto spine = path ? CurveOf(*path) : std::nullopt;
    const auto region = outline ? ProfileOf(*outline) : std::nullopt;
    if (!spine || !region || !Geometry::IsValidCurve(*spine)) return nullptr;
    // Bodies take the curve's coordinates as they are: they are made from it.
    const ObjectId container = m_engine.CreationContainer();
    ObjectId first = 0;
    for (const Geometry::NurbsPiece& piece : spine->pieces) {
        const ObjectId id = doc.Create(RVObjectType::kSweep, container);
        ObjectData* made = doc.Edit(id);
        *made->As<SweepData>() = {*region, {{piece}}};
        made->classId = outline->classId;
        if (!first) first = id;
    }
    return doc.ToHandle(first);
}

RVHandle SolidsService::CreateExtrusion(RVHandle profile, double bottom, double top) {
    Document& doc = m_engine.GetDocument();
    const ObjectData* outline = doc.Get(m_engine.Resolve(profile));
    auto region = outline ? ProfileOf(*outline) : std::nullopt;
    if (!region || !std::isfinite(bottom) || !std::isfinite(top)) return nullptr;
    const ObjectId container = m_engine.CreationContainer();
    const int32_t classId = outline->classId;
    const ObjectId id = doc.Create(RVObjectType::kExtrusion, container);
    ObjectData* made = doc.Edit(id);
    *made->As<ExtrusionData>() = {std::move(*region), bottom, top};
    made->matrix.offset.z = ElevationOfContainer(doc, container);
    made->classId = classId;
    return doc.ToHandle(id);
}

bool SolidsService::GetExtrusionHeights(RVHandle extrusion, double& bottom, double& top) {
    const ObjectData* data = m_engine.GetDocument().Get(m_engine.Resolve(extrusion));
    const ExtrusionData* stored = data ? data->As<ExtrusionData>() : nullptr;
    if (!stored) return false;
    bottom = stored->bottom;
    top = stored->top;
    return true;
}

bool SolidsService::SetExtrusionHeights(RVHandle extrusion, double bottom, double top) {
    ObjectData* data = m_engine.GetDocument().Edit(m_engine.Resolve(extrusion));
    ExtrusionData* stored = data ? data->As<ExtrusionData>() : nullptr;
    if (!stored || !std::isfinite(bottom) || !std::isfinite(top)) return false;
    stored->bottom = bottom;
    stored->top = top;
    return true;
}

RVHandle SolidsService::CreateSolidFromObject(RVHandle group, int16_t rule, int16_t, int16_t) {
    Document& doc = m_engine.GetDocument();
    const ObjectData* data = doc.Get(m_engine.Resolve(group));
    if (!data || data->type != RVObjectType::kGroup) return nullptr;
    LoftData loft;
    loft.ruled = rule != 0;
    for (ObjectId member : data->members) {
        const ObjectData* section = doc.Get(member);
        auto curve = section ? CurveOf(*section) : std::nullopt;
        if (!curve || !IsClosed(*curve)) return nullptr;
        loft.sections.push_back(data->matrix == RVTransformMatrix{} ? std::move(*curve)
                                                                    : Geometry::Transformed(*curve, data->matrix));
    }
    if (loft.sections.size() < 2) return nullptr;
    const int32_t classId = data->classId;
    const ObjectId id = doc.Create(RVObjectType::kSolid, m_engine.CreationContainer());
    ObjectData* made = doc.Edit(id);
    *made->As<LoftData>() = std::move(loft);
    made->classId = classId;
    return doc.ToHandle(id);
}

bool SolidsService::GetObjectBounds3D(RVHandle object, RVBox3D& bounds) {
    const ObjectId id = m_engine.Resolve(object);
    if (!id) return false;
    const Geometry::Box3D box = Bounds3DOf(m_engine.GetDocument(), m_engine.Solids(), id);
    bounds = {box.min, box.max};
    return true;
}

}  // namespace StandIn
