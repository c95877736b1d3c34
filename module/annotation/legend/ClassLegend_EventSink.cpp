/*
 * Declares the class legend to the host and answers its events. The parameter and choice tables
 * are bundled into the tables that ClassLegendTables hands out. OnRecalculate redraws the legend
 * through RVClassLegendObj. OnUpdatePluginStyleObject copies a style's class list before the base
 * class applies the style.
 */
#include "annotation/legend/ClassLegend_EventSink.h"

#include <array>

#include "annotation/legend/RVClassLegendObj.h"
#include "core/records/SharedParams.h"
#include "model/annotation/ClassLegendParams.h"
#include "rvfc/SDKLayer.h"
#include "sdk/SDKProperties.h"
#include "sdk/SDKStyles.h"
#include "shared/ExtendedProperties.h"
#include "shared/ParameterRows.h"

namespace Norvaskel {
namespace {

constexpr const char* kObjectInfo = "Rerurevidez/Strings/700 ObjInfo Palette.rvstrings";
constexpr int16_t kTextPositionSet = 128;

// Each entry names the parameter, then a string source and key, its default text and its type. The
// control point defaults match LegendControlPoints, and the shown defaults follow from them:
// margin 50 is -(-50), row height 200 is -(-200), and bar length 200 is -50 less -250.
constexpr ParameterTables::Parameter kParameters[] = {
    {SharedParam::kClass, "Global", "param_Class", "", RVParameterType::kClass},
    {SharedParam::kName, "Global", "param_Name", "", RVParameterType::kShownText},
    {ClassLegendParam::kBarLength, "ClassLegend", "param1", "200", RVParameterType::kLength},
    {ClassLegendParam::kBarHeight, "ClassLegend", "param2", "50", RVParameterType::kLength},
    {ClassLegendParam::kRowHeight, "Global", "param_RowHeight", "200", RVParameterType::kLength},
    {ClassLegendParam::kMargin, "Global", "param_Margin", "50", RVParameterType::kLength},
    {ClassLegendParam::kShowFrame, kObjectInfo, "402", "true", RVParameterType::kBoolean},
    {ClassLegendParam::kUseDescription, "ClassLegend", "UseDescription", "false", RVParameterType::kBoolean},
    {ClassLegendParam::kFilter, "Global", "param_Filter", "Filter1;Filter2", RVParameterType::kShownText},
    {ClassLegendParam::kTextPosition, "Global", "param_HAlign", "0", RVParameterType::kPopup, kTextPositionSet},
    {ClassLegendParam::kControlPoint01X, RVParameterType::kHostCaptionTable, "10", "-50",
     RVParameterType::kXCoordinate},
    {ClassLegendParam::kControlPoint01Y, RVParameterType::kHostCaptionTable, "11", "-200",
     RVParameterType::kYCoordinate},
    {ClassLegendParam::kControlPoint02X, RVParameterType::kHostCaptionTable, "10", "-250",
     RVParameterType::kXCoordinate},
    {ClassLegendParam::kControlPoint02Y, RVParameterType::kHostCaptionTable, "11", "-200",
     RVParameterType::kYCoordinate},
    {ClassLegendParam::kManageClasses, "Global", "param_ManageClasses", "1", RVParameterType::kBoolean},
    {SharedParam::kVersion, "Global", "param_DoNotChange", "2023.04.01", RVParameterType::kText},
};
// The parameter array in the entry-table form that kTables points at.
constexpr auto kEntries = ParameterTables::TableOf<kParameters>();

// The popup's two text positions, values 0 and 1, with captions from the Object Info strings; the
// all-empty entry ends the list. RVClassLegendObj draws the texts left of the bars on 0.
constexpr std::array<RVChoiceEntry, 3> kChoices{{
    {kTextPositionSet, "0", kObjectInfo, "292"},
    {kTextPositionSet, "1", kObjectInfo, "293"},
    {0, "", "", ""},
}};

// kTables bundles the definition with the entry and choice tables; all three have static storage,
// so ClassLegendTables can hand out a reference.
constexpr RVParametricDefinition kDefinition{"ClassLegend", "localized_name", RVObjectKind::kOther, {0, 0, 0, 0, 0, 0}};
constexpr RVParametricTables kTables{&kDefinition, kEntries.data(), kChoices.data()};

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
    // A fresh RVClassLegendObj reads the parameters and class list as they stand at this
    // recalculation, then draws.
    RVClassLegendObj(object).Regenerate();
    // Returns 0 whatever the drawing did.
    return 0;
}

int32_t ClassLegend_EventSink::OnInitExtendedProperties(int32_t objectCodeId) {
    // The properties are declared in the order of kExtendedProperties.
    DeclareExtendedProperties(objectCodeId, kExtendedProperties);
    return 0;
}

int32_t ClassLegend_EventSink::OnInitStyleParameters(RVHandle definition) {
    return RegisterStyleParameters(definition, StyleParameters());
}

int32_t ClassLegend_EventSink::OnUpdatePluginStyleObject(intptr_t argument) {
    const RVHandle object = GetObject();
    // Only a legend whose class list follows its style takes the list, from the style definition's
    // first member when that member is a class legend. The list is written onto this object before
    // the base class updates the rest.
    if (gSDK->GetParameterStyleMode(object, "__ManageClasses") == RVParameterStyleMode::kFromStyle) {
        const RVHandle style = gSDK->GetObjectStyleDefinition(object);
        // Without a style definition, no member is looked up.
        const RVHandle first = style ? gSDK->GetFirstMemberObject(style) : nullptr;
        if (IsClassLegend(first)) WriteClassLegendClasses(object, RVClassLegendObj(first).ReadClassList());
    }
    // The base update runs in every case, after any class list copy.
    return StyledKind_EventSink::OnUpdatePluginStyleObject(argument);
}

}  // namespace Norvaskel
