/*
 * Reads the host's calculation-method group into a cached list of method descriptions and answers
 * filter and lookup queries from that cache.
 */
#include "model/sizing/CalculationMethods.h"

#include <algorithm>

#include "rvfc/SDKLayer.h"

namespace Norvaskel {

const std::vector<SizingMethodInfo>& RegisteredSizingMethods() {
    // Kept once found; asked again while the host lists none (before the
    // module is registered).
    static std::vector<SizingMethodInfo> methods;
    // An empty cache means nothing was found yet, so the group is read again on each call until it
    // yields a method.
    if (!methods.empty()) return methods;
    methods = [] {
        std::vector<SizingMethodInfo> list;
        IRVComponentServices* services = RVFC::GetComponentServices();
        if (!services) return list;
        const int32_t count = services->GetGroupMemberCount(kCalculationMethodGroup);
        for (int32_t i = 0; i < count; ++i) {
            RVGUID id;
            // A member whose id cannot be read or that gives no method object is skipped, so the
            // list can be shorter than `count`.
            if (!services->GetGroupMember(kCalculationMethodGroup, i, id)) continue;
            const SizingMethodPtr method(id);
            if (!method) continue;
            list.push_back({method->GetMethodName(), method->GetMethodDescription(), method->GetProviderName(), id,
                            id.ToString(), method->GetDisciplines()});
        }
        return list;
    }();
    return methods;
}

bool ListSizingMethods(std::vector<SizingMethodInfo>& out, const std::vector<int64_t>& wanted) {
    out.clear();
    for (const SizingMethodInfo& method : RegisteredSizingMethods()) {
        // A method serves when any wanted discipline appears in its own list.
        const bool serves = wanted.empty() || std::ranges::any_of(wanted, [&](int64_t d) {
                                return std::ranges::find(method.Disciplines, d) != method.Disciplines.end();
                            });
        if (serves) out.push_back(method);
    }
    return !out.empty();
}

const SizingMethodInfo* FindCalculationMethod(const TXString& text) {
    if (text.IsEmpty()) return nullptr;
    const SizingMethodInfo* chosen = nullptr;
    for (const SizingMethodInfo& method : RegisteredSizingMethods())
        if (method.IDText.EqualNoCase(text) || method.Name.EqualNoCase(text)) chosen = &method;
    return chosen;
}

}  // namespace Norvaskel
