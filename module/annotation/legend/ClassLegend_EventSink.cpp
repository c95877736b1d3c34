#include "annotation/legend/ClassLegend_EventSink.h"

#include <array>

#include "annotation/legend/RVClassLegendObj.h"
#include "rvfc/SDKLayer.h"
#include "sdk/SDKProperties.h"
#include "sdk/SDKStyles.h"
#include "shared/ExtendedProperties.h"

namespace Norvaskel {
namespace {

constexpr const char* kObjectInfo = "Rerurevidez/Strings/700 ObjInfo Palette.rvstrings";
constexpr int16_t kTextPositionSet = 128;

constexpr std::array<RVParameterEntry, 17> kParameters{{
    {"Class", "Global", "param_Class", "", "", RVParameterType::kClass, 0},
    {"Name", "Global", "param_Name", "", "", RVParameterType::kShownText, 0},
    {"BarLength", "ClassLegend", "param1", "200", "200", RVParameterType::kLength, 0},
    {"BarHeight", "ClassLegend", "param2", "50", "50", RVParameterType::kLength, 0},
    {"RowHeight", "Global", "param_RowHeight", "200", "200", RVParameterType::kLength, 0},
    {"Margin", "Global", "param_Margin", "50", "50", RVParameterType::kLength, 0},
    {"ShowFrame", kObjectInfo, "402", "true", "true", RVParameterType::kBoolean, 0},
    {"UseDescription", "ClassLegend", "UseDescription", "false", "false", RVParameterType::kBoolean, 0},
    {"Filter", "Global", "param_Filter", "Filter1;Filter2", "Filter1;Filter2", RVParameterType::kShownText, 0},
    {"TextPosition", "Global", "param_HAlign", "0", "0", RVParameterType::kPopup, kTextPositionSet},
    {"CONTROLPOINT01X", RVParameterType::kHostCaptionTable, "10", "-50", "-50", RVParameterType::kXCoordinate, 0},
    {"CONTROLPOINT01Y", RVParameterType::kHostCaptionTable, "11", "-200", "-200", RVParameterType::kYCoordinate, 0},
    {"CONTROLPOINT02X", RVParameterType::kHostCaptionTable, "10", "-250", "-250", RVParameterType::kXCoordinate, 0},
    {"CONTROLPOINT02Y", RVParameterType::kHostCaptionTable, "11", "-200", "-200", RVParameterType::kYCoordinate, 0},
    {"__ManageClasses", "Global", "param_ManageClasses", "1", "1", RVParameterType::kBoolean, 0},
    {"__Version", "Global", "param_DoNotChange", "2023.04.01", "2023.04.01", RVParameterType::kText, 0},
    {"", "", "", "", "", 0, 0},
}};

constexpr std::array<RVChoiceEntry, 3> kChoices{{
    {kTextPositionSet, "0", kObjectInfo, "292"},
    {kTextPositionSet, "1", kObjectInfo, "293"},
    {0, "", "", ""},
}};

constexpr RVParametricDefinition kDefinition{"ClassLegend", "localized_name", RVObjectKind::kOther, {0, 0, 0, 0, 0, 0}};
constexpr RVParametricTables kTables{&kDefinition, kParameters.data(), kChoices.data()};

// In the order the host is told them.
constexpr ExtendedProperty kExtendedProperties[] = {
    Byte(RVExtendedProperty::k81, 2),     Flag(RVExtendedProperty::k49, true),  Flag(RVExtendedProperty::k54, false),
    Flag(RVExtendedProperty::k55, false), Flag(RVExtendedProperty::k45, false), Flag(RVExtendedProperty::k53, true),
};

}  // namespace

const RVParametricTables& ClassLegendTables() { return kTables; }

int32_t ClassLegend_EventSink::OnRecalculate() {
    const RVHandle object = GetObject();
    gSDK->SetObjectPropertyByCode(object, RVPropertyCode::k800, true);
    RVClassLegendObj(object).Regenerate();
    return 0;
}

int32_t ClassLegend_EventSink::OnInitExtendedProperties(int32_t objectCodeId) {
    DeclareExtendedProperties(objectCodeId, kExtendedProperties);
    return 0;
}

int32_t ClassLegend_EventSink::OnInitStyleParameters(RVHandle definition) {
    return RegisterStyleParameters(definition, StyleParameters());
}

int32_t ClassLegend_EventSink::OnUpdatePluginStyleObject(intptr_t argument) {
    const RVHandle object = GetObject();
    if (gSDK->GetParameterStyleMode(object, "__ManageClasses") == RVParameterStyleMode::kFromStyle) {
        const RVHandle style = gSDK->GetObjectStyleDefinition(object);
        const RVHandle first = style ? gSDK->GetFirstMemberObject(style) : nullptr;
        if (IsClassLegend(first)) WriteClassLegendClasses(object, RVClassLegendObj(first).ReadClassList());
    }
    return StyledKind_EventSink::OnUpdatePluginStyleObject(argument);
}

}  // namespace Norvaskel
