#include "annotation/guideline/Guideline_EventSink.h"

#include <array>

#include "ParametricTables.h"
#include "annotation/guideline/RVGuidelineObj.h"
#include "core/records/SharedParams.h"
#include "model/annotation/GuidelineParams.h"
#include "sdk/SDKStyles.h"
#include "shared/ExtendedProperties.h"
#include "shared/ParameterRows.h"

namespace Norvaskel {
namespace {

constexpr const char* kObjectInfo = "Rerurevidez/Strings/700 ObjInfo Palette.rvstrings";
constexpr const char* kAxisLabels = "Rerurevidez/Strings/980 3D Axis Labels.rvstrings";
constexpr int16_t kAxisSet = 128;
// The host's text for the class of symbol-like objects: the character with
// code 2, then "@SFB,8", handed over as it stands.
constexpr const char kDefaultClass[] = "\x02@SFB,8";

constexpr ParameterTables::Parameter kParameters[] = {
    {SharedParam::kClass, "Global", "param_Class", kDefaultClass, RVParameterType::kClass},
    {GuidelineParam::kAxis, kObjectInfo, "105", "0", RVParameterType::kRadio, kAxisSet},
    {GuidelineParam::kAxisLength, "Global", "param_Length", "0", RVParameterType::kLength},
    {GuidelineParam::kXClass, "Guideline", "param_x", "0", RVParameterType::kClass},
    {GuidelineParam::kYClass, "Guideline", "param_y", "0", RVParameterType::kClass},
    {GuidelineParam::kZClass, "Guideline", "param_z", "0", RVParameterType::kClass},
    {SharedParam::kVersion, "Global", "param_DoNotChange", "2023.04.01", RVParameterType::kText},
};
constexpr auto kEntries = ParameterTables::TableOf<kParameters>();

constexpr std::array<RVChoiceEntry, 6> kChoices{{
    {kAxisSet, "0", "Guideline", "choice_axis1"},
    {kAxisSet, "1", "Guideline", "choice_axis2"},
    {kAxisSet, "2", kAxisLabels, "1"},
    {kAxisSet, "3", kAxisLabels, "2"},
    {kAxisSet, "4", kAxisLabels, "3"},
    {0, "", "", ""},
}};

constexpr RVParametricDefinition kDefinition{"Guideline", "localized_name", RVObjectKind::kOther, {0, 0, 0, 0, 0, 0}};
constexpr RVParametricTables kTables{&kDefinition, kEntries.data(), kChoices.data()};

// In the order the host is told them.
constexpr ExtendedProperty kExtendedProperties[] = {
    Flag(RVExtendedProperty::k49, true),  Flag(RVExtendedProperty::k54, false), Flag(RVExtendedProperty::k55, false),
    Flag(RVExtendedProperty::k45, false), Byte(RVExtendedProperty::k81, 2),
};

}  // namespace

const RVParametricTables& GuidelineTables() { return kTables; }

StyleParameterList GetGuidelineStyleParameters() {
    StyleParameterList list;
    for (const char* name : {"Class", "Axis", "AxisLength", "XClass", "YClass", "ZClass"})
        list.push_back({name, RVParameterStyleMode::kFromStyle});
    list.push_back({"__Version", RVParameterStyleMode::kOwnValue});
    return list;
}

int32_t Guideline_EventSink::OnRecalculate() {
    RVGuidelineObj(GetObject()).Regenerate();
    return 0;
}

int32_t Guideline_EventSink::OnInitExtendedProperties(int32_t objectCodeId) {
    DeclareExtendedProperties(objectCodeId, kExtendedProperties);
    return 0;
}

}  // namespace Norvaskel
