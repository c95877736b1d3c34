#pragma once
// The friction-factor methods and dimensioning criteria the host's component
// model offers for a discipline: the module's own and those other modules
// register in the two groups. Nothing is cached: every call enumerates the
// groups again.
#include <cstdint>
#include <vector>

#include "RVGUID.h"
#include "TXString.h"
#include "core/records/DimensioningScope.h"

namespace Norvaskel {

// Groups of the component model.
inline constexpr RVGUID kFrictionFactorMethodsGroup = RVGUID::Parse("{AEE5BECB-12C0-4320-9F8A-94A24FAA779D}");
inline constexpr RVGUID kDimensioningCriteriaGroup = RVGUID::Parse("{DB72D9EF-5387-4C7B-954C-9C8544B76157}");

bool IsNullGuid(const RVGUID& id);

struct SizingMethodInfo {
    TXString Name;
    TXString Description;
    TXString Provider;
    RVGUID Guid;
    TXString GuidText;                 // upper-case 8-4-4-4-12, no braces
    std::vector<int32_t> Disciplines;  // empty: every discipline

    bool IsValid() const { return !Name.IsEmpty() && !IsNullGuid(Guid); }
    friend bool operator==(const SizingMethodInfo&, const SizingMethodInfo&) = default;
};

struct DimensioningCriterionInfo {
    TXString Name;
    TXString Description;
    TXString Provider;
    RVGUID Guid;
    std::vector<DimensioningScope> Scopes;  // empty: every discipline and family

    bool IsValid() const { return !Name.IsEmpty() && !IsNullGuid(Guid); }
    friend bool operator==(const DimensioningCriterionInfo&, const DimensioningCriterionInfo&) = default;
};

// Appends the valid methods that serve one of the wanted disciplines (every
// valid method for an empty list), in the group's order; true when `methods`
// is not empty afterwards.
bool ListSizingMethods(std::vector<SizingMethodInfo>& methods, const std::vector<int32_t>& disciplines);
// Appends the valid criteria offered for the discipline and one of the
// wanted families (any family for an empty list); true when `criteria` is not
// empty afterwards.
bool ListDimensioningCriteria(std::vector<DimensioningCriterionInfo>& criteria, Discipline discipline,
                              const std::vector<int64_t>& families);

}  // namespace Norvaskel
