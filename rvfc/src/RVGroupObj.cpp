/*
 * Wraps a host group or parametric object: it creates empty groups, adds objects to them and lists
 * their members.
 */
#include "rvfc/RVGroupObj.h"

#include "rvfc/Assert.h"
#include "rvfc/SDKLayer.h"

namespace RVFC::RVObjects {

RVGroupObj::RVGroupObj(RVHandle object) : RVObject(object) {
    NK_ASSERT(IsNoneOrOfType(object, {RVObjectType::kGroup, RVObjectType::kParametric}));
}

RVGroupObj RVGroupObj::CreateEmpty() { return RVGroupObj(gSDK->CreateEmptyGroup()); }

RVHandle RVGroupObj::GetFirstMember() const { return m_handle ? gSDK->GetFirstMemberObject(m_handle) : nullptr; }

bool RVGroupObj::AddObject(RVHandle object) const {
    return m_handle && object && gSDK->AddObjectToContainer(object, m_handle);
}

std::vector<RVHandle> RVGroupObj::GetMembers() const {
    std::vector<RVHandle> members;
    HostSDK* sdk = gSDK;
    if (!m_handle) return members;
    // Walks the sibling chain from the first member and skips members whose type is none or
    // host-internal; a group of three members, one of them host-internal, yields two handles.
    for (RVHandle member = sdk->GetFirstMemberObject(m_handle); member; member = sdk->GetNextObject(member)) {
        const int16_t type = sdk->GetObjectTypeCode(member);
        if (type != RVObjectType::kNone && type != RVObjectType::kHostInternal) members.push_back(member);
    }
    return members;
}

}  // namespace RVFC::RVObjects
