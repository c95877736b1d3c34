/*
 * Gives the host's select-similar feature two views of a record format, record or parametric
 * object: the values of a derived provider's compare parameters, handed to a receiver by value
 * kind, and one text that objects alike share. A derived class supplies only the two
 * parameter-name lists. GetSimilarityText clears the output and prefers the style's name, falling
 * back to BuildSimilarityText. A return of 0 means the object was handled, 1 that it was not.
 */
#include "shared/NK_ISelectSimilarProvider.h"

#include "core/host/ObjectParameters.h"
#include "core/host/PluginStyles.h"
#include "core/records/FieldValueClass.h"
#include "rvfc/RVParametricObj.h"
#include "rvfc/RVRecordObj.h"
#include "rvfc/SDKLayer.h"
#include "ui/widgets/WidgetParameters.h"

namespace RerureVidez::Extension {

using Norvaskel::IsParametricObject;
namespace {

// The style definition's name of a styled object; false when it uses none.
bool StyleName(RVHandle object, TXString& name) {
    // An object with no style definition yields a null handle here, and the name is left
    // untouched.
    const RVHandle style = gSDK->GetObjectStyleDefinition(object);
    if (!style) return false;
    name = gSDK->GetObjectName(style);
    return true;
}

}  // namespace

int32_t NK_ISelectSimilarProvider::CollectSimilarityValues(RVHandle object, ISimilarityValueReceiver* receiver) {
    const std::vector<TXString> names = GetCompareParameterNames();
    HostSDK* sdk = gSDK;
    // A null object gets type 0, which matches neither accepted type, so it is turned away with 1.
    const int16_t type = object ? sdk->GetObjectTypeCode(object) : int16_t{0};
    if ((type != RVObjectType::kRecordFormat && type != RVObjectType::kRecord) || names.empty()) return 1;
    // The type check comes first, so a null receiver still gets 0, as handled, with nothing
    // reported.
    if (!receiver) return 0;
    // Formats report their defaults, records their values.
    const RVFC::PluginSupport::PaneParameters fields(object);
    for (const TXString& name : names) {
        // The type code picks which getter reads the field and is passed on with the value.
        const int16_t fieldType = fields.GetFieldType(name);
        // A field of no kind the module reads is not reported.
        const std::optional<Norvaskel::FieldValueClass> valueClass = Norvaskel::FieldValueClassOf(fieldType);
        if (!valueClass) continue;
        switch (*valueClass) {
            case Norvaskel::FieldValueClass::kInteger:
                receiver->AddInteger(fields.GetFieldInt(name), fieldType);
                break;
            case Norvaskel::FieldValueClass::kBoolean:
                receiver->AddBoolean(fields.GetFieldBool(name), fieldType);
                break;
            case Norvaskel::FieldValueClass::kReal:
                receiver->AddReal(fields.GetFieldReal(name), fieldType);
                break;
            case Norvaskel::FieldValueClass::kText:
                receiver->AddText(fields.GetFieldText(name), fieldType);
                break;
        }
    }
    return 0;
}

int32_t NK_ISelectSimilarProvider::GetSimilarityText(RVHandle object, TXString& text) {
    if (!IsParametricObject(object)) return 1;
    // Clearing here means BuildSimilarityText appends to an empty text; called directly, it
    // appends to whatever the caller passed.
    text.Clear();
    if (StyleName(object, text)) return 0;
    return BuildSimilarityText(object, text);
}

int32_t NK_ISelectSimilarProvider::BuildSimilarityText(RVHandle object, TXString& text) {
    if (!IsParametricObject(object)) return 1;
    if (StyleName(object, text)) return 0;
    // By the record: the saved criteria name the parameters.
    const RVFC::RVObjects::RVRecordObj record = RVFC::RVObjects::RVParametricObj(object).GetParamRecord();
    for (const TXString& name : GetTextParameterNames())
        text += "P" + TXString::FromInteger(record.GetFieldIndex(name)) + record.GetFieldText(name);
    return 0;
}

}  // namespace RerureVidez::Extension
