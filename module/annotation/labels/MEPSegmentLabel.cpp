/*
 * Declares the segment label kind to the host: its parameter and choice tables, its extended
 * properties, and which parameters its plug-in style governs. On recalculation the sink clears the
 * curve-plane flag, calls RaiseHostProperty17 with this file's threshold and value, and then hands
 * the rest to RVMEPLabelObj. That object reads the labelled object and redraws the label's
 * contents.
 */
#include "annotation/labels/MEPSegmentLabel.h"

#include <array>

#include "ParametricTables.h"
#include "annotation/labels/RVMEPLabelObj.h"
#include "core/host/ObjectParameters.h"
#include "core/records/SharedParams.h"
#include "model/annotation/SegmentLabelParams.h"
#include "rvfc/SDKLayer.h"
#include "sdk/SDKProperties.h"
#include "sdk/SDKStyles.h"
#include "shared/ConnectorExtendedProperties.h"
#include "shared/ParameterRows.h"

namespace Norvaskel {

namespace {

constexpr const char* kObjectNames = "Rerurevidez/Strings/4501 Localized Object Names.rvstrings";
constexpr const char* kObjectInfo = "Rerurevidez/Strings/700 ObjInfo Palette.rvstrings";
constexpr const char* kAxisLabels = "Rerurevidez/Strings/980 3D Axis Labels.rvstrings";

// These set ids tie the popup parameters to their rows in kChoices: kDimensionSet serves
// DimensionString, and kScaleSet serves the symbol scale.
constexpr int16_t kDimensionSet = 128;
constexpr int16_t kScaleSet = 129;
// Each row holds the parameter id, the string file (or "Global"), the string key, the default
// text, the type and, for a popup, its choice set. DimensionString defaults to 0, which is the
// nominal text. LabelSymbol defaults to the one symbol that Regenerate fetches from the library
// when it is missing.
constexpr ParameterTables::Parameter kParameters[] = {
    {SharedParam::kUID, "Global", "param_UID", "-1", RVParameterType::kInteger},
    {SharedParam::kClass, "Global", "param_Class", "", RVParameterType::kClass},
    {SegmentLabelParam::kDimensionString, "Global", "param_DimensionString", "0", RVParameterType::kPopup,
     kDimensionSet},
    {SegmentLabelParam::kShowLeader, "Global", "param_ShowLeaderLine", "true", RVParameterType::kBoolean},
    {SharedParam::kLabelSymbol, kObjectNames, "16", "MEPLabel_Symbol_Outer", RVParameterType::kText},
    {SharedParam::kLabelSymbolScale, kObjectInfo, "379", "0", RVParameterType::kPopup, kScaleSet},
    {SharedParam::kLabelSymbolScaleX, kAxisLabels, "4", "1", RVParameterType::kReal},
    {SharedParam::kLabelSymbolScaleY, kAxisLabels, "5", "1", RVParameterType::kReal},
    {SharedParam::kLabelSymbolScaleZ, kAxisLabels, "6", "1", RVParameterType::kReal},
    {SegmentLabelParam::kPrefix, "Global", "param_Prefix", "", RVParameterType::kShownText},
    {SegmentLabelParam::kSeparator, "Global", "param_Separator", "", RVParameterType::kShownText},
    {SegmentLabelParam::kSuffix, "Global", "param_Suffix", "", RVParameterType::kShownText},
    {SharedParam::kOnID, "Global", "param_DoNotChange", "", RVParameterType::kShownText},
    {SharedParam::kVersion, "Global", "param_DoNotChange", "2023.04.01", RVParameterType::kText},
};
constexpr auto kEntries = ParameterTables::TableOf<kParameters>();

// The DimensionString values "0" and "1" are the kNominalSizes and kLengthSizes that RVMEPLabelObj
// tests. Scale value "1" is the uniform mode, where X serves all three axes. The all-empty row
// ends the list.
constexpr std::array<RVChoiceEntry, 6> kChoices{{
    {kDimensionSet, "0", "Global", "choice_NominalDimension"},
    {kDimensionSet, "1", RVParameterType::kHostCaptionTable, "7"},
    {kScaleSet, "0", "Global", "choice_None"},
    {kScaleSet, "1", kObjectInfo, "386"},
    {kScaleSet, "2", kObjectInfo, "387"},
    {0, "", "", ""},
}};

constexpr RVParametricDefinition kDefinition{
    "MEPSegmentLabel", "localized_name", RVObjectKind::kOther, {1, 0, 0, 0, 0, 0}};

constexpr RVParametricTables kTables{&kDefinition, kEntries.data(), kChoices.data()};

// The label declares these first, then the connectors' table without them.
constexpr ExtendedProperty kFirstExtendedProperties[] = {
    Flag(RVExtendedProperty::k49, true), Flag(RVExtendedProperty::k54, false), Flag(RVExtendedProperty::k55, false)};
// These changes apply only to the connectors' table passed in the second declaration call.
constexpr ExtendedProperty kConnectorChanges[] = {Omitted(RVExtendedProperty::k54), Omitted(RVExtendedProperty::k55)};

constexpr double kProperty17Threshold = 3.5;
constexpr double kProperty17Value = 30;

}  // namespace

const RVParametricTables& MEPSegmentLabelTables() { return kTables; }

int32_t MEPSegmentLabel_EventSink::OnRecalculate() {
    gSDK->SetObjectPropertyByCode(m_object, RVPropertyCode::kCurvePlaneFlag, false);
    RaiseHostProperty17(m_object, kProperty17Threshold, kProperty17Value);
    // A fresh RVMEPLabelObj reads the label's parameters and its labelled object anew on every
    // recalculation. Outside a MEPLabelSettingsScope, it also builds its own settings reading.
    RVFC::RVObjects::RVMEPLabelObj(m_object).Regenerate();
    return RVRecalculateResult::kDone;
}

int32_t MEPSegmentLabel_EventSink::OnInitExtendedProperties(int32_t objectCodeId) {
    DeclareExtendedProperties(objectCodeId, kFirstExtendedProperties);
    DeclareExtendedProperties(objectCodeId, kConnectorExtendedProperties, kConnectorChanges);
    return 0;
}

// The first group takes its values from the style. The second group keeps a value per label.
StyleParameterList GetMEPLabelStyleParameters() {
    StyleParameterList list;
    for (const char* name :
         {"Class", "DimensionString", "ShowLeader", "LabelSymbol", "LabelSymbolScale", "LabelSymbolScaleX",
          "LabelSymbolScaleY", "LabelSymbolScaleZ", "Prefix", "Separator", "Suffix"})
        list.push_back({name, RVParameterStyleMode::kFromStyle});
    // Keeping UID, the labelled object's name in __OnID and the version per label lets labels that
    // share a style still point at their own objects.
    for (const char* name : {"UID", "__OnID", "__Version"}) list.push_back({name, RVParameterStyleMode::kOwnValue});
    return list;
}

}  // namespace Norvaskel
