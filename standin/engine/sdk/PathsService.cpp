/*
 * Builds a parametric object on a path object, and reads or replaces the path and profile groups
 * that such an object holds. CreateParametricOnPath resolves both handles, checks the path's kind
 * and its first vertex, and creates the object in the creation container at that vertex. It then
 * moves the path into a new member group and shifts the path back so its coordinates are relative
 * to the object. The object's ParametricData keeps the path group and profile group by id. The
 * getters and setters trust a kept id only while OwnGroup finds it is still a group parented to
 * that object. Each time a profile group is attached, it is rotated to the front of the object's
 * aux list.
 */
#include <algorithm>

#include "CurrentDocument.h"
#include "GeometryObjects.h"
#include "ParametricHost.h"
#include "RecordFormats.h"
#include "sdk/EngineSDK.h"

namespace StandIn {
namespace {

// The object's path or profile group, while it still holds it.
ObjectId OwnGroup(const Document& doc, ObjectId object, ObjectId group) {
    // Yields 0 for a dead id, a non-group, or a group whose parent is another object, so a stale
    // id kept in ParametricData reads as no group.
    const ObjectData* data = doc.Get(group);
    return data && data->type == RVObjectType::kGroup && data->parent == object ? group : 0;
}

// Any other type makes CreateParametricOnPath and SetParametricPath fail before the document
// changes.
bool IsPathKind(int16_t type) {
    return type == RVObjectType::kPolygon2D || type == RVObjectType::kPolyline2D || type == RVObjectType::kPolygon3D ||
           type == RVObjectType::kCurve;
}

// The first vertex of a path object as stored.
std::optional<RVPoint3D> FirstVertex(const ObjectData& path) {
    // Only the outer outline is looked at, and the 2D point gets z 0; holes never supply the first
    // vertex.
    if (const PolygonData* polygon = path.As<PolygonData>(); polygon && !polygon->outline.vertices.empty())
        return RVPoint3D{polygon->outline.vertices.front().point.x, polygon->outline.vertices.front().point.y, 0};
    if (const Polygon3DData* polygon3D = path.As<Polygon3DData>(); polygon3D && !polygon3D->vertices.empty())
        return polygon3D->vertices.front();
    // For a curve, this is the first vertex of its first piece; an empty piece list or an empty
    // first piece gives nothing.
    if (const CurveData* curve = path.As<CurveData>();
        curve && !curve->curve.pieces.empty() && !curve->curve.pieces.front().vertices.empty())
        return curve->curve.pieces.front().vertices.front();
    // A path with no vertices gives no origin, so CreateParametricOnPath returns nullptr.
    return std::nullopt;
}

// Moves the path's vertices by -offset (2D paths in plan only).
void MoveBack(ObjectData& path, const RVPoint3D& offset) {
    // A 2D polygon shifts its outline and every hole in x and y only, and offset.z is ignored.
    if (PolygonData* polygon = path.As<PolygonData>()) {
        // The single-entry list means the loop visits just the outer outline; the holes follow
        // below.
        for (auto* outline : {&polygon->outline})
            for (Geometry::OutlineVertex& v : outline->vertices) v.point = {v.point.x - offset.x, v.point.y - offset.y};
        for (Geometry::Outline2D& hole : polygon->holes)
            for (Geometry::OutlineVertex& v : hole.vertices) v.point = {v.point.x - offset.x, v.point.y - offset.y};
    } else if (Polygon3DData* polygon3D = path.As<Polygon3DData>()) {
        // A 3D polygon shifts on all three axes, so its first vertex ends up at the origin when
        // offset is that vertex.
        for (RVPoint3D& p : polygon3D->vertices) p = {p.x - offset.x, p.y - offset.y, p.z - offset.z};
    } else if (CurveData* curve = path.As<CurveData>()) {
        // A curve is moved by transforming it with a matrix whose offset alone is set here.
        RVTransformMatrix back;
        back.offset = {-offset.x, -offset.y, -offset.z};
        curve->curve = Geometry::Transformed(curve->curve, back);
    }
}

}  // namespace

RVHandle PathsService::CreateParametricOnPath(const TXString& universalName, RVHandle path, RVHandle profile) {
    Document& doc = m_current.Get();
    const ObjectId pathId = m_current.Resolve(path);
    const ObjectId profileId = m_current.Resolve(profile);
    const ObjectData* pathData = doc.Get(pathId);
    // A dead handle or a non-path returns before anything is created, so a failed call leaves the
    // document as it was.
    if (!pathData || !IsPathKind(pathData->type)) return nullptr;
    const auto first = FirstVertex(*pathData);
    if (!first) return nullptr;
    const ObjectId container = m_current.CreationContainer();
    // The definition is ensured first, so CreateParametricObject can find it by universal name.
    m_parametrics.EnsureDefinition(doc, universalName);
    const ObjectId id = CreateParametricObject(doc, universalName, container);
    // Nothing has been moved yet, so on failure the path stays where it was.
    if (!id) return nullptr;

    // Free 3D paths hold absolute heights; the object stands on its layer.
    const bool is3D = pathData->type == RVObjectType::kPolygon3D || pathData->type == RVObjectType::kCurve;
    // Example: a 3D path whose first vertex is (10,5,3), in a container at elevation 2, gives
    // origin (10,5,3) and object offset (10,5,1). A 2D path with first vertex (10,5) gives origin
    // and offset (10,5,0).
    const RVPoint3D origin{first->x, first->y, is3D ? first->z : 0};
    doc.Edit(id)->matrix.offset = {origin.x, origin.y, origin.z - (is3D ? ElevationOfContainer(doc, container) : 0)};
    // The path group is a member of the new object, so OwnGroup later accepts it.
    const ObjectId pathGroup = doc.Create(RVObjectType::kGroup, id);
    doc.Move(pathId, pathGroup);
    // Shifting by the origin puts the first vertex at the object's origin. In the example above,
    // (10,5,3) becomes (0,0,0).
    MoveBack(*doc.Edit(pathId), origin);
    doc.Edit(id)->As<ParametricData>()->pathGroup = pathGroup;

    // The profile is optional: if it is dead or is the path itself, it is skipped and the object
    // is still returned.
    if (doc.Alive(profileId) && profileId != pathId) {
        const ObjectId profileGroup = doc.CreateAux(RVObjectType::kGroup, id);
        // The profile group is the object's first attached object.
        auto& aux = doc.Edit(id)->aux;
        // The rotate moves the last aux entry, the group just made, to the front; for example [a,
        // b, p] becomes [p, a, b].
        std::rotate(aux.begin(), aux.end() - 1, aux.end());
        doc.Move(profileId, profileGroup);
        doc.Edit(id)->As<ParametricData>()->profileGroup = profileGroup;
    }
    return doc.ToHandle(id);
}

RVHandle PathsService::GetParametricPath(RVHandle object) {
    Document& doc = m_current.Get();
    const ObjectId id = m_current.Resolve(object);
    const ObjectData* data = doc.Get(id);
    const ParametricData* holder = data ? data->As<ParametricData>() : nullptr;
    const ObjectData* group = holder ? doc.Get(OwnGroup(doc, id, holder->pathGroup)) : nullptr;
    // Only the first member counts as the path; an empty, lost or foreign group gives nullptr.
    return group && !group->members.empty() ? doc.ToHandle(group->members.front()) : nullptr;
}

bool PathsService::SetParametricPath(RVHandle object, RVHandle path) {
    Document& doc = m_current.Get();
    const ObjectId id = m_current.Resolve(object);
    const ObjectId pathId = m_current.Resolve(path);
    const ObjectData* data = doc.Get(id);
    const ObjectData* pathData = doc.Get(pathId);
    // Refuses a non-parametric object, a non-path, and an object offered as its own path.
    if (!data || !data->As<ParametricData>() || !pathData || !IsPathKind(pathData->type) || pathId == id) return false;
    ObjectId group = OwnGroup(doc, id, data->As<ParametricData>()->pathGroup);
    // A group that is missing or no longer owned is replaced with a fresh one, recorded in
    // ParametricData.
    if (!group) {
        group = doc.Create(RVObjectType::kGroup, id);
        doc.Edit(id)->As<ParametricData>()->pathGroup = group;
    }
    // The members are copied before the move, because the move changes the group's member list.
    const std::vector<ObjectId> old = doc.Get(group)->members;
    // Inserting at position 0 puts the new path first, where GetParametricPath reads it. On
    // failure the old members stay untouched.
    if (!doc.Move(pathId, group, 0)) return false;
    // The host deletes the old path on the module's behalf, within its step.
    for (ObjectId each : old)
        if (each != pathId) {
            // Recording before removal lets the undo step bring each old path back. The new path
            // is skipped in case it was already a member.
            m_current.Undo().Record(UndoManager::RecordKind::BeforeDelete, each);
            doc.Remove(each);
        }
    return true;
}

RVHandle PathsService::GetParametricProfileGroup(RVHandle object) {
    Document& doc = m_current.Get();
    const ObjectId id = m_current.Resolve(object);
    const ObjectData* data = doc.Get(id);
    const ParametricData* holder = data ? data->As<ParametricData>() : nullptr;
    // Returns nullptr when the object is not parametric or its profile group is no longer its own.
    return holder ? doc.ToHandle(OwnGroup(doc, id, holder->profileGroup)) : nullptr;
}

bool PathsService::SetParametricProfileGroup(RVHandle object, RVHandle group) {
    Document& doc = m_current.Get();
    const ObjectId id = m_current.Resolve(object);
    const ObjectId groupId = m_current.Resolve(group);
    const ObjectData* data = doc.Get(id);
    const ObjectData* groupData = doc.Get(groupId);
    if (!data || !data->As<ParametricData>() || !groupData || groupData->type != RVObjectType::kGroup) return false;
    // A group cannot be the object itself or the object's path group.
    if (groupId == id || data->As<ParametricData>()->pathGroup == groupId) return false;
    // If Attach fails, nothing is changed.
    if (!doc.Attach(groupId, id)) return false;
    auto& aux = doc.Edit(id)->aux;
    // As in creation, the group just attached is brought to the front of aux. Any earlier profile
    // group is not detached here; only the id in ParametricData changes.
    std::rotate(aux.begin(), aux.end() - 1, aux.end());
    doc.Edit(id)->As<ParametricData>()->profileGroup = groupId;
    return true;
}

}  // namespace StandIn
