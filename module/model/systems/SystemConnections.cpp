/*
 * Keeps an object and a system's settings anchor listed in each other's connection lists, and
 * reads the anchor's member list back as handles. Add and remove share one helper: it finds the
 * anchor and records both handles for undo. It then applies the same change twice, to the object's
 * list naming the anchor and to the anchor's list naming the object, saving each. The readers walk
 * the anchor's stored member indices in order and keep only those that resolve to parametric
 * objects, or whose grandparent does.
 */
#include "model/systems/SystemConnections.h"

#include "core/host/ObjectParameters.h"
#include "core/host/UndoScope.h"
#include "model/systems/CMEPSystemConnected.h"
#include "rvfc/SDKLayer.h"
#include "settings/MEPSystems.h"

namespace Norvaskel {

using RVFC::PluginSupport::CMEPSystemConnected;

namespace {

// The change runs twice with the roles swapped, so each side names the other and the link stays
// symmetric.
template <class Change>
void ChangeBothSides(RVHandle object, Discipline discipline, const MEPSystemRecord& system, Change change) {
    const RVHandle anchor = GetSystemSettingsFormat(discipline, system);
    // A missing anchor or object leaves both lists untouched, so one side is never written without
    // the other.
    if (!anchor || !object) return;
    const UndoScope undo;
    // Both handles are recorded before either list is changed, so undoing restores the two lists
    // together.
    undo.RecordBeforeModify(anchor);
    undo.RecordBeforeModify(object);
    CMEPSystemConnected member(object);
    change(member, anchor);
    member.Save();
    CMEPSystemConnected members(anchor);
    change(members, object);
    members.Save();
}

}  // namespace

void AddToSystemConnections(RVHandle object, Discipline discipline, const MEPSystemRecord& system) {
    ChangeBothSides(object, discipline, system,
                    [](CMEPSystemConnected& list, RVHandle other) { list.AddObject(other); });
}

void RemoveFromSystemConnections(RVHandle object, Discipline discipline, const MEPSystemRecord& system) {
    ChangeBothSides(object, discipline, system,
                    [](CMEPSystemConnected& list, RVHandle other) { list.RemoveObject(other); });
}

namespace {

// The anchor's member list, in stored order.
std::vector<int32_t> MemberIndices(Discipline discipline, const MEPSystemRecord& system) {
    // An invalid system or one with no anchor gives an empty list, which makes both readers return
    // empty vectors.
    if (!system.IsValid()) return {};
    const RVHandle anchor = GetSystemSettingsFormat(discipline, system);
    if (!anchor) return {};
    return CMEPSystemConnected(anchor).GetIndices();
}

}  // namespace

std::vector<RVHandle> SystemObjects(Discipline discipline, const MEPSystemRecord& system) {
    std::vector<RVHandle> owners;
    HostSDK* sdk = gSDK;
    for (const int32_t index : MemberIndices(discipline, system)) {
        const RVHandle member = sdk->GetObjectByInternalIndex(index);
        if (!member) continue;
        // The owner is the member's grandparent. It is kept only when parametric, and appears once
        // for each of its members.
        const RVHandle owner = sdk->GetParentObject(sdk->GetParentObject(member));
        if (IsParametricObject(owner)) owners.push_back(owner);
    }
    return owners;
}

std::vector<RVHandle> SystemMembers(Discipline discipline, const MEPSystemRecord& system) {
    std::vector<RVHandle> members;
    HostSDK* sdk = gSDK;
    for (const int32_t index : MemberIndices(discipline, system)) {
        const RVHandle member = sdk->GetObjectByInternalIndex(index);
        // Unlike SystemObjects there is no separate null check; only what IsParametricObject
        // accepts is kept.
        if (IsParametricObject(member)) members.push_back(member);
    }
    return members;
}

}  // namespace Norvaskel
