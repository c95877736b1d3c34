#include "organisation/worksheets/FieldUnitFactor.h"

#include <cmath>

#include "IExtension.h"
#include "organisation/worksheets/FakeContext.h"
#include "rvfc/RVCOMPtr.h"
#include "rvfc/SDKLayer.h"

namespace Norvaskel {
namespace {

using RerureVidez::Extension::IObjUpdateSupport;

// Asks each support of the group, in the group's order, to convert `value`;
// false when none converts it. Each support is initialised with a context of
// its own that subscribes it to nothing.
bool AskSupports(IRVComponentServices& services, RVHandle format, const TXString& fieldName, double& value) {
    const int32_t count = services.GetGroupMemberCount(RVExtensionGroup::kUpdateSupports);
    for (int32_t i = 0; i < count; ++i) {
        RVGUID id;
        if (!services.GetGroupMember(RVExtensionGroup::kUpdateSupports, i, id)) continue;
        const RVFC::RVCOMPtr<IObjUpdateSupport> support(id);
        if (!support) continue;
        FakeContext context;
        support->Init(&context);
        double converted = value;
        if (support->ConvertFieldValue(converted, format, fieldName)) {
            value = converted;
            return true;
        }
    }
    return false;
}

}  // namespace

FieldUnitConversion LookUpFieldUnitConversion(const TXString& formatName, const TXString& fieldName) {
    if (formatName.IsEmpty() || fieldName.IsEmpty()) return {};
    const RVHandle format = gSDK->FindObjectByName(formatName);
    IRVComponentServices* services = RVFC::GetComponentServices();
    if (!format || !services) return {};
    double atZero = 0.0;
    double atOne = 1.0;
    if (!AskSupports(*services, format, fieldName, atZero) || !AskSupports(*services, format, fieldName, atOne))
        return {};
    const FieldUnitConversion conversion{atOne - atZero, atZero};
    // A support that answers nonsense must not turn every value into it.
    if (!std::isfinite(conversion.scale) || !std::isfinite(conversion.offset) || conversion.scale == 0.0) return {};
    return conversion;
}

double GetFieldUnitFactor(double value, const TXString& formatName, const TXString& fieldName, bool toStored) {
    const FieldUnitConversion conversion = LookUpFieldUnitConversion(formatName, fieldName);
    return toStored ? conversion.ToStored(value) : conversion.ToShown(value);
}

const FieldUnitConversion& FieldUnitConversions::Get(const TXString& formatName, const TXString& fieldName) {
    const auto key = std::make_pair(formatName.str(), fieldName.str());
    auto found = m_known.find(key);
    if (found == m_known.end()) found = m_known.emplace(key, LookUpFieldUnitConversion(formatName, fieldName)).first;
    return found->second;
}

}  // namespace Norvaskel
