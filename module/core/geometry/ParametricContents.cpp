/*
 * Works on the objects inside parametric objects and groups through the host SDK: deleting or
 * listing members, sweeping a profile along a path into a new group, reading control points and
 * making path-end loci. Each function reads the global SDK pointer and acts at once, keeping
 * nothing between calls. Member walks follow the next-object chain from the first member.
 */
#include "core/geometry/ParametricContents.h"

#include <vector>

#include "rvfc/SDKLayer.h"

namespace Norvaskel {

void DeleteParametricContents(RVHandle object, bool alsoPathContainer, bool alsoFirstAux) {
    HostSDK* sdk = gSDK;
    if (!object || sdk->GetObjectTypeCode(object) != RVObjectType::kParametric) return;
    const RVHandle path = sdk->GetParametricPath(object);
    // The path's parent is the member kept unless alsoPathContainer is set. A path without a
    // parent yields null, which no member equals.
    const RVHandle pathContainer = path ? sdk->GetParentObject(path) : nullptr;
    const RVHandle firstAux = sdk->GetFirstAuxObject(object);
    std::vector<RVHandle> doomed;
    for (RVHandle member = sdk->GetFirstMemberObject(object); member; member = sdk->GetNextObject(member)) {
        const int16_t type = sdk->GetObjectTypeCode(member);
        if (type == RVObjectType::kNone || type == RVObjectType::kHostInternal) continue;
        if (member == pathContainer && !alsoPathContainer) continue;
        if (member == firstAux && !alsoFirstAux) continue;
        doomed.push_back(member);
    }
    // Deleting after the walk keeps its chain of next objects whole.
    for (RVHandle member : doomed) sdk->DeleteObject(member, 1);
}

RVHandle GroupHostOperationResult(RVHandle container, RVHandle path, RVHandle profile) {
    HostSDK* sdk = gSDK;
    if (!path || !profile) return nullptr;
    RVHandle curve = path;
    RVHandle temporary = nullptr;
    if (sdk->GetObjectTypeCode(path) != RVObjectType::kCurve) {
        // The path's plane flag is cleared before conversion and stays cleared on the caller's
        // path.
        sdk->SetObjectPropertyByCode(path, RVPropertyCode::kCurvePlaneFlag, false);
        curve = temporary = sdk->ConvertToNurbsCurve(path, 1);
    }
    if (!curve || sdk->GetObjectTypeCode(curve) != RVObjectType::kCurve) {
        if (temporary) sdk->DeleteObject(temporary, 1);
        return nullptr;
    }
    // The extrusion returns the first of its bodies; the walk below gathers that body and its
    // successors.
    const RVHandle first = sdk->ExtrudeAlongPath(curve, profile);
    const RVHandle group = sdk->CreateEmptyGroup();
    // The bodies follow one another where new objects go; the group, made
    // after them, ends their chain.
    for (RVHandle body = first; body && body != group;) {
        // The successor is read before the body leaves its chain.
        const RVHandle next = sdk->GetNextObject(body);
        sdk->AddObjectToContainer(body, group);
        body = next;
    }
    if (temporary) sdk->DeleteObject(temporary, 1);
    // The group is regenerated once all bodies are inside it, and only then placed in the
    // container.
    sdk->RegenerateObject(group);
    sdk->AddObjectToContainer(group, container);
    return group;
}

bool CollectParametricGroupMembers(RVHandle object, std::vector<RVHandle>& members) {
    HostSDK* sdk = gSDK;
    if (!object) return false;
    const int16_t holder = sdk->GetObjectTypeCode(object);
    if (holder != RVObjectType::kParametric && holder != RVObjectType::kGroup) return false;
    // Counting before the walk lets the result report only this call's additions, not members
    // already in the vector.
    const size_t before = members.size();
    for (RVHandle member = sdk->GetFirstMemberObject(object); member; member = sdk->GetNextObject(member)) {
        const int16_t type = sdk->GetObjectTypeCode(member);
        if (type != RVObjectType::kNone && type != RVObjectType::kHostInternal) members.push_back(member);
    }
    return members.size() > before;
}

std::vector<RVPoint3D> CollectObjectPoints(RVHandle object) {
    HostSDK* sdk = gSDK;
    std::vector<RVPoint3D> points;
    if (!object || sdk->GetObjectTypeCode(object) != RVObjectType::kParametric) return points;
    // The index requested is the number of points found so far, so points arrive in order 0, 1, 2,
    // and the walk stops at the first index the host refuses.
    for (RVPoint3D point; sdk->GetControlPoint(object, static_cast<int32_t>(points.size()), point);)
        points.push_back(point);
    return points;
}

RVHandle CreateLocusAt(const RVPoint3D& point, uint8_t flag) {
    HostSDK* sdk = gSDK;
    const RVHandle locus = sdk->CreateLocus3D(point);
    if (!locus) return nullptr;
    // Every created locus gets both path-end properties. A failed creation returns null before
    // either is set.
    sdk->SetObjectPropertyByCode(locus, RVPropertyCode::kLocusPathEnd, int32_t{1});
    sdk->SetObjectPropertyByCode(locus, RVPropertyCode::kLocusPathEndFlag, static_cast<int32_t>(flag));
    return locus;
}

}  // namespace Norvaskel
