/*
 * Lists what other components offer through the host's component-model groups. ForEachMember walks
 * a group and hands each member's interface to a visitor, which copies name, description, provider
 * and scope into an info record. Only valid records that match the wanted disciplines or families
 * are appended to the caller's vector. Nothing is kept between calls.
 */
#include "model/sizing/SizingMethods.h"

#include <algorithm>

#include "model/sizing/IMEPSizingSupport_Abstract.h"
#include "model/sizing/INRSK_MEP_Dimensioning.h"
#include "rvfc/RVCOMPtr.h"

namespace Norvaskel {
namespace {

// Linear search, enough for the short discipline and family lists.
template <class T>
bool Contains(const std::vector<T>& list, const T& value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

// Calls `visit` with each member of the group whose interface can be had, in
// the group's order; the interface is released after the call.
template <class Interface, class Visit>
void ForEachMember(const RVGUID& group, Visit visit) {
    IRVComponentServices* services = RVFC::GetComponentServices();
    // Without component services nothing is visited, and the caller's vector is left as it was.
    if (!services) return;
    const int32_t count = services->GetGroupMemberCount(group);
    for (int32_t i = 0; i < count; ++i) {
        RVGUID id;
        // A member whose id cannot be read, or whose interface cannot be created, is passed over
        // while the loop goes on.
        if (!services->GetGroupMember(group, i, id)) continue;
        RVFC::RVCOMPtr<Interface> member(id);
        if (member) visit(id, *member.get());
    }
}

bool MethodApplies(const SizingMethodInfo& method, const std::vector<int32_t>& wanted) {
    // An empty list on either side matches everything; otherwise the method must name one of the
    // wanted disciplines.
    if (method.Disciplines.empty() || wanted.empty()) return true;
    return std::any_of(method.Disciplines.begin(), method.Disciplines.end(),
                       [&](int32_t discipline) { return Contains(wanted, discipline); });
}

// A scope must name the discipline exactly; its families then match when either list is empty or
// the two share one. For example, the Friction rule's ducting scope lacks family 2, so a request
// for family 2 alone fails, while an empty request passes.
bool CriterionApplies(const DimensioningCriterionInfo& criterion, Discipline discipline,
                      const std::vector<int64_t>& wanted) {
    if (criterion.Scopes.empty()) return true;
    return std::any_of(criterion.Scopes.begin(), criterion.Scopes.end(), [&](const DimensioningScope& scope) {
        if (scope.Discipline != discipline) return false;
        if (scope.Families.empty() || wanted.empty()) return true;
        return std::any_of(scope.Families.begin(), scope.Families.end(),
                           [&](int64_t family) { return Contains(wanted, family); });
    });
}

}  // namespace

// A default-constructed RVGUID counts as null, and IsValid rejects records that carry it.
bool IsNullGuid(const RVGUID& id) { return id == RVGUID{}; }

bool ListSizingMethods(std::vector<SizingMethodInfo>& methods, const std::vector<int32_t>& disciplines) {
    ForEachMember<RerureVidez::Math::IMEPSizingSupport_Abstract>(
        kFrictionFactorMethodsGroup, [&](const RVGUID& id, RerureVidez::Math::IMEPSizingSupport_Abstract& method) {
            SizingMethodInfo info;
            info.Guid = id;
            // Drops the first character of the text and keeps the next 36.
            info.GuidText = id.ToString().substr(1, 36);
            info.Name = method.GetMethodName();
            info.Description = method.GetMethodDescription();
            info.Provider = method.GetProviderName();
            // The interface gives disciplines as 64-bit values; they are narrowed to the 32-bit
            // codes the record holds.
            for (const int64_t discipline : method.GetDisciplines())
                info.Disciplines.push_back(static_cast<int32_t>(discipline));
            if (info.IsValid() && MethodApplies(info, disciplines)) methods.push_back(std::move(info));
        });
    // The vector is appended to, never cleared, so the result is also true when an earlier call
    // filled it and this one found nothing.
    return !methods.empty();
}

bool ListDimensioningCriteria(std::vector<DimensioningCriterionInfo>& criteria, Discipline discipline,
                              const std::vector<int64_t>& families) {
    ForEachMember<RerureVidez::Extension::INRSK_MEP_Dimensioning>(
        kDimensioningCriteriaGroup, [&](const RVGUID& id, RerureVidez::Extension::INRSK_MEP_Dimensioning& criterion) {
            DimensioningCriterionInfo info;
            info.Guid = id;
            info.Name = criterion.GetName();
            info.Description = criterion.GetDescription();
            info.Provider = criterion.GetProviderName();
            info.Scopes = criterion.GetOptions();
            if (info.IsValid() && CriterionApplies(info, discipline, families)) criteria.push_back(std::move(info));
        });
    // Like ListSizingMethods, true when the caller's vector already held entries, even if no
    // criterion was added here.
    return !criteria.empty();
}

}  // namespace Norvaskel
