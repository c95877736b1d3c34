#pragma once
// The calculation methods the host lists in the calculation-method group,
// read once per module life: registrations do not change while it runs.
#include <cstdint>
#include <vector>

#include "RVGUID.h"
#include "TXString.h"
#include "model/sizing/IMEPSizingSupport_Abstract.h"
#include "rvfc/RVCOMPtr.h"

namespace Norvaskel {

// Group of the calculation methods.
constexpr RVGUID kCalculationMethodGroup = RVGUID::Parse("{AEE5BECB-12C0-4320-9F8A-94A24FAA779D}");

struct SizingMethodInfo {
    TXString Name;
    TXString Description;
    TXString ProviderName;
    RVGUID ID;
    TXString IDText;  // "{...}" as family types name their method
    std::vector<int64_t> Disciplines;
};

// Every registered method, in the group's order.
const std::vector<SizingMethodInfo>& RegisteredSizingMethods();
// The methods serving one of the wanted disciplines (every method for an
// empty list); false when none does.
bool ListSizingMethods(std::vector<SizingMethodInfo>& out, const std::vector<int64_t>& wanted);
// The method a family type names, by its identifier text (or its name),
// without regard to case; a later match replaces an earlier one. Null for
// none.
const SizingMethodInfo* FindCalculationMethod(const TXString& text);

using SizingMethodPtr = RVFC::RVCOMPtr<RerureVidez::Math::IMEPSizingSupport_Abstract>;

}  // namespace Norvaskel
