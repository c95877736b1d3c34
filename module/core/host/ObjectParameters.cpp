/*
 * Helpers that each read or change one object through the host: parameter values of parametric
 * objects, the object's class, and two host properties. Every function returns early for a null
 * handle, and the parameter helpers also return early for objects that are not parametric.
 */
#include "core/host/ObjectParameters.h"

#include "rvfc/RVParametricObj.h"
#include "rvfc/SDKLayer.h"

namespace Norvaskel {

bool IsParametricObject(RVHandle object) {
    return object && gSDK->GetObjectTypeCode(object) == RVObjectType::kParametric;
}

int32_t GetPopupChoiceIndex(RVHandle object, const TXString& parameter) {
    if (!IsParametricObject(object)) return -1;
    const RVFC::RVObjects::RVParametricObj parametric(object);
    // By the record: the caller names the parameter.
    if (!parametric.GetParamRecord().HasField(parameter)) return -1;
    const TXString value = parametric.GetParamRecord().GetFieldText(parameter);
    const std::vector<RVParameterChoice> choices = parametric.GetParamChoices(parameter);
    // The value's text is compared with the value of each choice; a value that matches none gives
    // 0, the same as a match on the first choice.
    if (choices.empty()) return -1;
    for (size_t i = 0; i < choices.size(); ++i)
        if (choices[i].value.EqualNoCase(value)) return static_cast<int32_t>(i);
    return 0;
}

void ApplyTextStyleParameters(RVHandle object, RVHandle text, const TXString& first, const TXString& second) {
    if (!text || !IsParametricObject(object)) return;
    const RVFC::RVObjects::RVParametricObj parametric(object);
    // By the record: the caller names the parameters. The host takes 16-bit
    // values; the text's integer is cut to them.
    const RVFC::RVObjects::RVRecordObj& record = parametric.GetParamRecord();
    const auto value = [&](const TXString& name) {
        return static_cast<int16_t>(record.GetFieldText(name).ToInteger());
    };
    // Each field is checked on its own, so one missing field does not block the other.
    if (record.HasField(first)) gSDK->SetTextObjectValueA(text, value(first));
    if (record.HasField(second)) gSDK->SetTextObjectValueB(text, value(second));
}

void SetObjectClass(RVHandle object, const TXString& className, bool regenerate) {
    HostSDK* sdk = gSDK;
    if (!object || className.IsEmpty()) return;
    // Comparing the current class name first skips the host calls and the regeneration when
    // nothing would change.
    if (sdk->GetClassName(sdk->GetObjectClassId(object)).EqualNoCase(className)) return;
    const int32_t classId = sdk->FindClassByName(className);
    // A negative id means the document has no class of that name.
    if (classId < 0) return;
    sdk->SetObjectClassId(object, classId);
    if (regenerate) sdk->RegenerateObject(object);
}

void RaiseHostProperty17(RVHandle object, double threshold, double value) {
    HostSDK* sdk = gSDK;
    if (!object) return;
    double current = 0;
    sdk->GetObjectPropertyByCode(object, RVPropertyCode::kLabelExtent, current);
    // Example: with current 2, threshold 3 and value 5, the property becomes 5; threshold 2 leaves
    // it at 2, since equality does not raise it.
    if (threshold > current) sdk->SetObjectPropertyByCode(object, RVPropertyCode::kLabelExtent, value);
}

void ClearSymbolDefinitionFlag(RVHandle definition) {
    if (definition) gSDK->SetObjectPropertyByCode(definition, RVPropertyCode::kSymbolDefinitionFlag, int32_t(0));
}

}  // namespace Norvaskel
