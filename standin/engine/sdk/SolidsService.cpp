/*
 * Builds and edits solids in the current document: sweeps along a path, extrusions, lofts from a
 * group of closed curves, and solid bodies made by intersection or from the joined solids an
 * object draws. New objects go into the creation container and take the class of the object they
 * came from. Solid geometry comes from the solid cache and is stored on bodies as the bytes
 * Geometry::ToBytes gives; empty bytes mean no solid was made and nothing is changed. Steps that
 * rebuild or delete existing objects first record an undo step for them.
 */
#include <cmath>

#include "CurrentDocument.h"
#include "DrawingViews.h"
#include "GeometryObjects.h"
#include "SolidCache.h"
#include "UndoManager.h"
#include "geometry/SolidBooleans.h"
#include "sdk/EngineSDK.h"

namespace StandIn {
namespace {

bool IsClosed(const Geometry::NurbsCurve& curve) {
    if (!Geometry::IsValidCurve(curve)) return false;
    const RVPoint3D a = curve.pieces.front().vertices.front(), b = curve.pieces.back().vertices.back();
    // Closed means the first and last vertices lie within 1e-9 of each other in 3D. An invalid
    // curve counts as open, and the validity check comes first so that front() and back() are only
    // used on a curve that passed it.
    return std::hypot(a.x - b.x, a.y - b.y, a.z - b.z) < 1e-9;
}

}  // namespace

RVHandle SolidsService::ExtrudeAlongPath(RVHandle curve, RVHandle profile) {
    Document& doc = m_current.Get();
    const ObjectData* path = doc.ResolveAs(curve);
    const ObjectData* outline = doc.ResolveAs(profile);
    // A handle that does not resolve and an object with no curve or profile both end as nullopt.
    const auto spine = path ? CurveOf(*path) : std::nullopt;
    const auto region = outline ? ProfileOf(*outline) : std::nullopt;
    if (!spine || !region || !Geometry::IsValidCurve(*spine)) return nullptr;
    // Bodies take the curve's coordinates as they are: they are made from it.
    const ObjectId container = m_current.CreationContainer();
    ObjectId first = 0;
    // Makes one sweep per path piece, each with the same profile. For example, a three-piece path
    // makes three sweeps and returns the first one.
    for (const Geometry::NurbsPiece& piece : spine->pieces) {
        const ObjectId id = doc.Create(RVObjectType::kSweep, container);
        ObjectData* made = doc.Edit(id);
        *made->As<SweepData>() = {*region, {{piece}}};
        // The region exists only if the outline resolved, so the outline is non-null here.
        made->classId = outline->classId;
        if (!first) first = id;
    }
    return doc.ToHandle(first);
}

RVHandle SolidsService::CreateExtrusion(RVHandle profile, double bottom, double top) {
    Document& doc = m_current.Get();
    const ObjectData* outline = doc.ResolveAs(profile);
    auto region = outline ? ProfileOf(*outline) : std::nullopt;
    if (!region || !std::isfinite(bottom) || !std::isfinite(top)) return nullptr;
    const ObjectId container = m_current.CreationContainer();
    const int32_t classId = outline->classId;
    const ObjectId id = doc.Create(RVObjectType::kExtrusion, container);
    ObjectData* made = doc.Edit(id);
    *made->As<ExtrusionData>() = {std::move(*region), bottom, top};
    // The extrusion is lifted to its container's elevation through its matrix, so bottom and top
    // are measured from there.
    made->matrix.offset.z = ElevationOfContainer(doc, container);
    made->classId = classId;
    return doc.ToHandle(id);
}

bool SolidsService::GetExtrusionHeights(RVHandle extrusion, double& bottom, double& top) {
    const ExtrusionData* stored = m_current.ResolveAs<ExtrusionData>(extrusion);
    if (!stored) return false;
    bottom = stored->bottom;
    top = stored->top;
    return true;
}

bool SolidsService::SetExtrusionHeights(RVHandle extrusion, double bottom, double top) {
    ExtrusionData* stored = m_current.EditAs<ExtrusionData>(extrusion);
    // Non-finite heights leave the stored heights unchanged.
    if (!stored || !std::isfinite(bottom) || !std::isfinite(top)) return false;
    stored->bottom = bottom;
    stored->top = top;
    return true;
}

RVHandle SolidsService::CreateSolidFromObject(RVHandle group, int16_t rule, int16_t, int16_t) {
    Document& doc = m_current.Get();
    const ObjectData* data = doc.ResolveAs(group);
    // Only a group is lofted. Every member must be a closed curve, otherwise the whole call
    // returns null.
    if (!data || data->type != RVObjectType::kGroup) return nullptr;
    LoftData loft;
    // Any nonzero rule makes a ruled loft; the last two arguments are not used.
    loft.ruled = rule != 0;
    for (ObjectId member : data->members) {
        const ObjectData* section = doc.Get(member);
        auto curve = section ? CurveOf(*section) : std::nullopt;
        if (!curve || !IsClosed(*curve)) return nullptr;
        // Sections take the group's matrix unless it is the identity, so the loft lies where the
        // group draws.
        loft.sections.push_back(data->matrix == RVTransformMatrix{} ? std::move(*curve)
                                                                    : Geometry::Transformed(*curve, data->matrix));
    }
    // A loft needs at least two sections, so a group with one member makes nothing.
    if (loft.sections.size() < 2) return nullptr;
    const int32_t classId = data->classId;
    const ObjectId id = doc.Create(RVObjectType::kSolid, m_current.CreationContainer());
    ObjectData* made = doc.Edit(id);
    *made->As<LoftData>() = std::move(loft);
    made->classId = classId;
    return doc.ToHandle(id);
}

bool SolidsService::GetObjectBounds3D(RVHandle object, RVBox3D& bounds) {
    const ObjectId id = m_current.Resolve(object);
    if (!id) return false;
    const Geometry::Box3D box = Bounds3DOf(m_current.Get(), m_solids, id);
    bounds = {box.min, box.max};
    return true;
}

}  // namespace StandIn

namespace StandIn {
namespace {

// The bodies the object draws, joined into one solid.
Geometry::Solid JoinedSolidOf(const Document& doc, SolidCache& solids, ObjectId id) {
    return Geometry::Fuse(ObjectSolids(doc, solids, id));
}

}  // namespace

bool SolidsService::PrepareSolidCopy(RVHandle copy, RVHandle original) {
    Document& doc = m_current.Get();
    const ObjectId id = m_current.Resolve(copy);
    const ObjectId source = m_current.Resolve(original);
    // The original only has to exist, since the solid is taken from the copy itself. The document
    // root is never turned into a body.
    if (!doc.Get(id) || !doc.Get(source) || id == doc.Root()) return false;
    const Geometry::Solid solid = JoinedSolidOf(m_current.Get(), m_solids, id);
    std::vector<uint8_t> shape = Geometry::ToBytes(solid);
    // Empty bytes mean no solid, and the copy is left as it was.
    if (shape.empty()) return false;
    // The host keeps its own record of what it rebuilds, as it does for any
    // object it regenerates: undoing the step gives the copy back as it was.
    m_current.Undo().Record(UndoManager::RecordKind::BeforeRebuild, id);
    const ObjectData& data = *doc.Get(id);
    std::vector<ObjectId> gone = data.members;
    // Attached objects that are not records, and parametric records, go with the members; plain
    // records stay on the body.
    for (ObjectId attached : data.aux) {
        const ObjectData* record = doc.Get(attached);
        const RecordData* values = record ? record->As<RecordData>() : nullptr;
        if (!values || values->parametric) gone.push_back(attached);
    }
    for (ObjectId member : gone) doc.Remove(member);
    ObjectData& body = *doc.Edit(id);
    // The copy keeps its id but becomes a solid body holding the bytes.
    body.type = RVObjectType::kSolidBody;
    body.state = SolidBodyData{std::move(shape)};
    // The solid stands where the copy drew: in its container's coordinates.
    body.matrix = {};
    return true;
}

int16_t SolidsService::IntersectSolids(RVHandle solid1, RVHandle solid2, RVHandle& result) {
    result = nullptr;
    Document& doc = m_current.Get();
    const ObjectId a = m_current.Resolve(solid1);
    const ObjectId b = m_current.Resolve(solid2);
    const ObjectData* first = doc.Get(a);
    const ObjectData* second = doc.Get(b);
    // Both handles must resolve to distinct body objects, so one solid given twice is refused.
    if (!first || !second || a == b || !IsBodyKind(first->type) || !IsBodyKind(second->type))
        return RVSolidError::kNotASolid;
    bool failed = false;
    const Geometry::Solid common = Geometry::Common(m_solids.Of(doc, a), m_solids.Of(doc, b), failed);
    if (failed) return RVSolidError::kKernelFailed;
    std::vector<uint8_t> shape = Geometry::ToBytes(common);
    // An empty intersection is not an error: it returns kNone with a null result and keeps both
    // inputs.
    if (shape.empty()) return RVSolidError::kNone;
    // The new body goes into the first solid's parent while that parent is alive, otherwise into
    // the creation container.
    const ObjectId container = doc.Alive(first->parent) ? first->parent : m_current.CreationContainer();
    const int32_t classId = first->classId;
    const ObjectId made = doc.Create(RVObjectType::kSolidBody, container);
    ObjectData& body = *doc.Edit(made);
    body.state = SolidBodyData{std::move(shape)};
    body.classId = classId;
    for (ObjectId input : {a, b}) {
        // Each input is recorded for undo just before it is removed.
        m_current.Undo().Record(UndoManager::RecordKind::BeforeDelete, input);
        doc.Remove(input);
    }
    result = doc.ToHandle(made);
    return RVSolidError::kNone;
}

RVHandle SolidsService::CreateSolidCopy(RVHandle object) {
    Document& doc = m_current.Get();
    const ObjectId id = m_current.Resolve(object);
    const ObjectData* data = doc.Get(id);
    if (!data) return nullptr;
    // Unlike PrepareSolidCopy, this keeps the object and makes a new body in the creation
    // container.
    std::vector<uint8_t> shape = Geometry::ToBytes(JoinedSolidOf(m_current.Get(), m_solids, id));
    if (shape.empty()) return nullptr;
    const int32_t classId = data->classId;
    const ObjectId made = doc.Create(RVObjectType::kSolidBody, m_current.CreationContainer());
    ObjectData& body = *doc.Edit(made);
    body.state = SolidBodyData{std::move(shape)};
    body.classId = classId;
    return doc.ToHandle(made);
}

}  // namespace StandIn
