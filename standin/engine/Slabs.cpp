/*
 * Creates, reads and redraws slabs: parametric objects whose thickness is a record field, whose
 * top is the z offset of their matrix, and whose surface group is both their profileGroup and
 * their first aux object. CreateSlab checks the geometry, makes the object, its surface and an
 * outline polygon inside that surface, then calls RebuildSlab. RebuildSlab takes the surface's
 * closed polygons, the first as outline and the rest as clips, removes the slab's current members
 * and creates a solid body and a plan polygon with holes. ReadSlab returns thickness, top and
 * outline points, and HostSlabs forwards both interface calls through the current document.
 */
#include "Slabs.h"

#include <algorithm>
#include <cmath>

#include "CurrentDocument.h"
#include "GeometryObjects.h"
#include "HostDefinitions.h"
#include "RecordFormats.h"
#include "geometry/Outline.h"
#include "geometry/SlabBody.h"
#include "geometry/SolidBooleans.h"

namespace StandIn {
namespace {

constexpr const char* kSlabType = "Slab";
constexpr const char* kThickness = "Thickness";

// Gives 0 when the record has no fields, no Thickness field or no value for it; a value that is
// found goes through ValueAsReal.
double Thickness(const Document& doc, ObjectId slab) {
    const ObjectId record = ParametricRecordOf(doc, slab);
    const RecordFormatData* fields = FieldsOf(doc, record);
    const int32_t index = fields ? FindField(*fields, kThickness) : -1;
    const auto value = index >= 0 ? GetFieldValue(doc, record, index) : std::nullopt;
    return value ? ValueAsReal(*value) : 0;
}

bool Finite(const RVPoint2D& p) { return std::isfinite(p.x) && std::isfinite(p.y); }

// The plan polygon of a closed 2D object in its container's coordinates.
std::optional<PolygonData> ClosedPolygon(const Document& doc, ObjectId id) {
    const ObjectData* data = doc.Get(id);
    if (!data) return std::nullopt;
    auto polygon = PolygonOf(*data);
    if (!polygon || !polygon->outline.closed) return std::nullopt;
    return polygon;
}

// The plane region of a plan polygon, at height 0 whatever height its
// object's placement gives it.
std::optional<Geometry::Profile> PlanProfile(const PolygonData& polygon) {
    // The new object carries only the polygon state and none of the original object's placement,
    // so ProfileOf builds the region from the plan shape alone.
    ObjectData flat(RVObjectType::kPolygon2D);
    flat.state = polygon;
    return ProfileOf(flat);
}

}  // namespace

bool IsSlab(const Document& doc, ObjectId id) {
    const ObjectData* data = doc.Get(id);
    if (!data || !data->As<ParametricData>()) return false;
    // The type comes from the name of the format of the object's parametric record, compared
    // without regard to case.
    const ObjectData* format = doc.Get(FormatOf(doc, ParametricRecordOf(doc, id)));
    return format && format->name.EqualNoCase(kSlabType);
}

ObjectId SurfaceOf(const Document& doc, ObjectId slab) {
    if (!IsSlab(doc, slab)) return 0;
    const ObjectData* data = doc.Get(slab);
    const ObjectId surface = data->As<ParametricData>()->profileGroup;
    const ObjectData* group = doc.Get(surface);
    // The group counts only while it is still the slab's child and still its first aux object; if
    // either no longer holds, 0 makes callers treat the slab as having no surface.
    return group && group->parent == slab && !data->aux.empty() && data->aux.front() == surface ? surface : 0;
}

ObjectId SlabOfSurface(const Document& doc, ObjectId surface) {
    const ObjectData* data = doc.Get(surface);
    // Checked from the parent's side, so an object that is a slab's child but not its surface,
    // such as its drawn body, gives 0.
    return data && SurfaceOf(doc, data->parent) == surface ? data->parent : 0;
}

bool IsClosed2D(const Document& doc, ObjectId id) { return ClosedPolygon(doc, id).has_value(); }

ObjectId CreateSlab(CurrentDocument& current, const RVSlabGeometry& geometry) {
    // The negated comparison also refuses a NaN thickness, and zero or negative thickness gives 0
    // before anything is created.
    if (geometry.outline.size() < 3 || !(geometry.thickness > 0) || !std::isfinite(geometry.thickness) ||
        !std::isfinite(geometry.top))
        return 0;
    for (const RVPoint2D& p : geometry.outline)
        if (!Finite(p)) return 0;
    const Geometry::Outline2D outline = Geometry::OutlineOf(geometry.outline, true);
    // A zero-area outline such as (0,0), (1,0), (2,0) gives 0 with nothing created; the negated
    // comparison also refuses a NaN area.
    if (!(std::abs(Geometry::SignedArea(geometry.outline)) > 0)) return 0;
    Document& doc = current.Get();
    // The Slab definition must be loaded before a parametric object of that type can be made.
    if (!LoadHostDefinition(doc, kSlabType)) return 0;
    const ObjectId slab = CreateParametricObject(doc, kSlabType, current.CreationContainer());
    if (!slab) return 0;
    const ObjectId record = ParametricRecordOf(doc, slab);
    // This relies on the loaded Slab definition supplying record fields with a Thickness field;
    // Thickness reads it back from there.
    SetFieldValue(doc, record, FindField(*FieldsOf(doc, record), kThickness), geometry.thickness);
    // The top is kept as the z offset of the matrix, which ReadSlab reads back.
    doc.Edit(slab)->matrix.offset = {0, 0, geometry.top};
    const ObjectId surface = doc.CreateAux(RVObjectType::kGroup, slab);
    // The surface is the slab's first attached object.
    auto& aux = doc.Edit(slab)->aux;
    // CreateAux appends the new group at the end, so rotating the last element to the front makes
    // it aux.front(), which SurfaceOf requires.
    std::rotate(aux.begin(), aux.end() - 1, aux.end());
    doc.Edit(slab)->As<ParametricData>()->profileGroup = surface;
    // The outline becomes the surface's first member; members added after it are taken as clips by
    // RebuildSlab.
    const ObjectId boundary = doc.Create(RVObjectType::kPolygon2D, surface);
    doc.Edit(boundary)->state = PolygonData{outline, {}};
    RebuildSlab(current, slab);
    return slab;
}

bool ReadSlab(const Document& doc, ObjectId slab, RVSlabGeometry& geometry) {
    const ObjectData* surface = doc.Get(SurfaceOf(doc, slab));
    if (!surface) return false;
    // Reset only once the surface is found, so when false is returned the caller's geometry is
    // left as it was.
    geometry = {};
    geometry.thickness = Thickness(doc, slab);
    geometry.top = doc.Get(slab)->matrix.offset.z;
    // The outline is filled only when the first member is a closed polygon; otherwise true is
    // still returned with an empty outline.
    if (!surface->members.empty())
        if (const auto outline = ClosedPolygon(doc, surface->members.front()))
            for (const Geometry::OutlineVertex& v : outline->outline.vertices) geometry.outline.push_back(v.point);
    return true;
}

void RebuildSlab(CurrentDocument& current, ObjectId slab) {
    Document& doc = current.Get();
    const ObjectData* surface = doc.Get(SurfaceOf(doc, slab));
    if (!surface) return;
    // Recorded before anything is removed, so undo can put the old drawing back.
    current.Undo().Record(UndoManager::RecordKind::BeforeRebuild, slab);
    std::optional<PolygonData> outline;
    std::vector<Geometry::Profile> clips;
    PolygonData plan;
    // The first closed polygon becomes the outline even when it is not the first member; each
    // later closed one adds a clip profile and a hole in the plan, and open members are skipped.
    for (ObjectId member : surface->members) {
        const auto polygon = ClosedPolygon(doc, member);
        if (!polygon) continue;
        if (!outline) {
            outline = polygon;
            plan.outline = polygon->outline;
            continue;
        }
        if (auto profile = PlanProfile(*polygon)) clips.push_back(std::move(*profile));
        plan.holes.push_back(polygon->outline);
    }
    // Iterates over a copy because Remove changes the member list; the old drawing goes even when
    // no outline is left, and the surface, held among the aux objects, is not touched.
    for (ObjectId member : std::vector<ObjectId>(doc.Get(slab)->members)) doc.Remove(member);
    if (!outline) return;
    const auto profile = PlanProfile(*outline);
    const Geometry::Solid solid =
        profile ? Geometry::SlabSolid(*profile, Thickness(doc, slab), clips) : Geometry::Solid();
    if (std::vector<uint8_t> shape = Geometry::ToBytes(solid); !shape.empty()) {
        const ObjectId body = doc.Create(RVObjectType::kSolidBody, slab);
        doc.Edit(body)->state = SolidBodyData{std::move(shape)};
    }
    const ObjectId drawn = doc.Create(RVObjectType::kPolygon2D, slab);
    doc.Edit(drawn)->state = std::move(plan);
}

RVHandle HostSlabs::CreateSlab(const RVSlabGeometry& geometry) {
    return m_current.Handle(StandIn::CreateSlab(m_current, geometry));
}

bool HostSlabs::GetSlabGeometry(RVHandle slab, RVSlabGeometry& geometry) {
    return ReadSlab(m_current.Get(), m_current.Resolve(slab), geometry);
}

}  // namespace StandIn
