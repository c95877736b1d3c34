#include "objects/shared/NK_ISelectSimilarProvider.h"

#include "core/host/ObjectParameters.h"
#include "core/host/PluginStyles.h"
#include "rvfc/RVParametricObj.h"
#include "rvfc/RVRecordFormatObj.h"
#include "rvfc/RVRecordObj.h"
#include "rvfc/SDKLayer.h"

namespace RerureVidez::Extension {

using Norvaskel::IsParametricObject;
namespace {

enum class Reported { Integer, Boolean, Real, Text, Nothing };

Reported ReportedAs(int16_t type) {
    switch (type) {
        case 1:
            return Reported::Integer;
        case 2:
            return Reported::Boolean;
        case 3:
        case 7:
        case 10:
        case 11:
        case 20:
        case 21:
        case 22:
            return Reported::Real;
        case 4:
        case 8:
        case 9:
        case 14:
        case 18:
        case 19:
            return Reported::Text;
        default:
            return Reported::Nothing;
    }
}

// The style definition's name of a styled object; false when it uses none.
bool StyleName(RVHandle object, TXString& name) {
    const RVHandle style = gSDK->GetObjectStyleDefinition(object);
    if (!style) return false;
    name = gSDK->GetObjectName(style);
    return true;
}

}  // namespace

int32_t NK_ISelectSimilarProvider::CollectSimilarityValues(RVHandle object, ISimilarityValueReceiver* receiver) {
    const std::vector<TXString> names = GetCompareParameterNames();
    HostSDK* sdk = gSDK;
    const int16_t type = object ? sdk->GetObjectTypeCode(object) : int16_t{0};
    if ((type != RVObjectType::kRecordFormat && type != RVObjectType::kRecord) || names.empty()) return 1;
    if (!receiver) return 0;
    // Formats report their defaults, records their values.
    const RVFC::RVObjects::RVRecordFormatObj format(object);
    const RVFC::RVObjects::RVRecordObj record(object);
    const RVFC::RVObjects::RVFieldListObj& fields =
        type == RVObjectType::kRecordFormat ? static_cast<const RVFC::RVObjects::RVFieldListObj&>(format) : record;
    for (const TXString& name : names) {
        const int16_t fieldType = fields.GetFieldType(name);
        switch (ReportedAs(fieldType)) {
            case Reported::Integer:
                receiver->AddInteger(fields.GetFieldInt(name), fieldType);
                break;
            case Reported::Boolean:
                receiver->AddBoolean(fields.GetFieldBool(name), fieldType);
                break;
            case Reported::Real:
                receiver->AddReal(fields.GetFieldReal(name), fieldType);
                break;
            case Reported::Text:
                receiver->AddText(fields.GetFieldText(name), fieldType);
                break;
            case Reported::Nothing:
                break;
        }
    }
    return 0;
}

int32_t NK_ISelectSimilarProvider::GetSimilarityText(RVHandle object, TXString& text) {
    if (!IsParametricObject(object)) return 1;
    text.Clear();
    if (StyleName(object, text)) return 0;
    return BuildSimilarityText(object, text);
}

int32_t NK_ISelectSimilarProvider::BuildSimilarityText(RVHandle object, TXString& text) {
    if (!IsParametricObject(object)) return 1;
    if (StyleName(object, text)) return 0;
    const RVFC::RVObjects::RVParametricObj parametric(object);
    for (const TXString& name : GetTextParameterNames())
        text += "P" + TXString::FromInteger(parametric.GetParamIndex(name)) + parametric.GetParamText(name);
    return 0;
}

}  // namespace RerureVidez::Extension
