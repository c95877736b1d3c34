/*
 * Lets a parametric object hold one solid as its hole geometry by wrapping that solid in a new aux
 * group under the object, and lets callers attach other objects to an owner. SetObjectHoleGeometry
 * checks both handles, builds the group, moves the solid into it and only then drops the group the
 * object held before. GetObjectHoleGeometry reads that group back and returns its first member,
 * but only while the group is still parented to the object. AddAuxObject attaches directly to
 * non-parametric owners and sends parametric owners' objects into their profile group through the
 * host SDK.
 */
#include <algorithm>

#include "CurrentDocument.h"
#include "GeometryObjects.h"
#include "sdk/EngineSDK.h"

namespace StandIn {
namespace {

// Whether `inner` is `outer` or lies inside it, however deep.
bool Within(const Document& doc, ObjectId inner, ObjectId outer) {
    // The 1024 cap ends the walk on a parent chain that loops back on itself; a parent of 0 also
    // ends it, so an object deeper than 1024 levels counts as not inside.
    for (int depth = 0; inner && depth < 1024; ++depth) {
        if (inner == outer) return true;
        const ObjectData* data = doc.Get(inner);
        inner = data ? data->parent : 0;
    }
    return false;
}

}  // namespace

bool HoleGeometryService::SetObjectHoleGeometry(RVHandle object, RVHandle solid) {
    Document& doc = m_current.Get();
    const ObjectId id = m_current.Resolve(object);
    const ObjectData* data = doc.Get(id);
    if (!data || !data->As<ParametricData>()) return false;
    const ObjectId body = m_current.Resolve(solid);
    const ObjectData* bodyData = doc.Get(body);
    // A null solid skips these checks, so the call clears the hole geometry. Otherwise the solid
    // must be a body kind other than a wall, and must not contain the object, since moving it
    // under the object would form a cycle.
    if (solid &&
        (!bodyData || !IsBodyKind(bodyData->type) || bodyData->type == RVObjectType::kWall || Within(doc, id, body)))
        return false;
    const ObjectId old = data->As<ParametricData>()->holeGroup;
    ObjectId group = 0;
    if (body) {
        group = doc.CreateAux(RVObjectType::kGroup, id);
        // If the move fails, the new group is removed again, and the old hole group is left
        // untouched.
        if (!doc.Move(body, group)) {
            doc.Remove(group);
            return false;
        }
    }
    // The old group goes only after the new one holds the solid. Alive skips an old id of 0 or one
    // that is already deleted.
    if (doc.Alive(old)) doc.Remove(old);
    doc.Edit(id)->As<ParametricData>()->holeGroup = group;
    return true;
}

RVHandle HoleGeometryService::GetObjectHoleGeometry(RVHandle object) {
    const Document& doc = m_current.Get();
    const ParametricData* holder = doc.ResolveAs<ParametricData>(object);
    const ObjectData* group = holder ? doc.Get(holder->holeGroup) : nullptr;
    // A group that was moved elsewhere or emptied yields null, even though the slot still names
    // it.
    if (!group || group->parent != m_current.Resolve(object) || group->members.empty()) return nullptr;
    return doc.ToHandle(group->members.front());
}

bool HoleGeometryService::AddAuxObject(RVHandle owner, RVHandle object) {
    Document& doc = m_current.Get();
    const ObjectId ownerId = m_current.Resolve(owner);
    const ObjectId id = m_current.Resolve(object);
    const ObjectData* ownerData = doc.Get(ownerId);
    // An owner that lies inside the object is refused, because attaching would make a cycle.
    if (!ownerData || !doc.Alive(id) || Within(doc, ownerId, id)) return false;
    if (!ownerData->As<ParametricData>()) return doc.Attach(id, ownerId);
    // For parametric owners the object goes into the profile group, which is created and
    // registered on first use.
    RVHandle group = m_sdk.GetParametricProfileGroup(owner);
    if (!group) {
        group = m_sdk.CreateEmptyGroup();
        if (!group || !m_sdk.SetParametricProfileGroup(owner, group)) return false;
    }
    return doc.Move(id, m_current.Resolve(group));
}

}  // namespace StandIn
