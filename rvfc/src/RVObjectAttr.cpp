/*
 * Sets and reads fill and line style on one host object, and can optionally push a style down into
 * group members.
 */
#include "rvfc/RVObjectAttr.h"

#include "rvfc/SDKLayer.h"

namespace RVFC::RVObjects {

template <typename Set>
bool RVObjectAttr::Apply(RVHandle object, bool members, Set set, int depth) const {
    HostSDK* sdk = gSDK;
    // Recursion stops at a null handle and below 64 levels of nesting.
    if (!object || depth > 64) return false;
    const bool done = set(sdk, object);
    // Only the top object's result is returned and member results are ignored; only kGroup objects
    // are descended into.
    if (members && sdk->GetObjectTypeCode(object) == RVObjectType::kGroup)
        for (RVHandle member = sdk->GetFirstMemberObject(object); member; member = sdk->GetNextObject(member))
            Apply(member, members, set, depth + 1);
    return done;
}

bool RVObjectAttr::SetFillStyle(int16_t style, bool members) const {
    return Apply(m_object, members, [style](HostSDK* sdk, RVHandle o) { return sdk->SetObjectFillStyle(o, style); });
}

bool RVObjectAttr::SetLineStyle(int16_t style, bool members) const {
    return Apply(m_object, members, [style](HostSDK* sdk, RVHandle o) { return sdk->SetObjectLineStyle(o, style); });
}

bool RVObjectAttr::SetMarkers(const RVLineMarker& begin, const RVLineMarker& end) const {
    return m_object && gSDK->SetObjectMarkers(m_object, begin, end);
}

// -1 means there is no object.
int16_t RVObjectAttr::GetFillStyle() const { return m_object ? gSDK->GetObjectFillStyle(m_object) : -1; }

int16_t RVObjectAttr::GetLineStyle() const { return m_object ? gSDK->GetObjectLineStyle(m_object) : -1; }

}  // namespace RVFC::RVObjects
