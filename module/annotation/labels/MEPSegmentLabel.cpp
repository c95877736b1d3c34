#include "annotation/labels/MEPSegmentLabel.h"

#include <array>

#include "ParametricTables.h"
#include "annotation/labels/RVMEPLabelObj.h"
#include "core/host/ObjectParameters.h"
#include "rvfc/SDKLayer.h"
#include "sdk/SDKProperties.h"
#include "sdk/SDKStyles.h"
#include "shared/ConnectorExtendedProperties.h"

namespace Norvaskel {

namespace {

constexpr const char* kObjectNames = "Rerurevidez/Strings/4501 Localized Object Names.rvstrings";
constexpr const char* kObjectInfo = "Rerurevidez/Strings/700 ObjInfo Palette.rvstrings";
constexpr const char* kAxisLabels = "Rerurevidez/Strings/980 3D Axis Labels.rvstrings";

constexpr int16_t kDimensionSet = 128;
constexpr int16_t kScaleSet = 129;
constexpr std::array<RVParameterEntry, 15> kParameters{{
    {"UID", "Global", "param_UID", "-1", "-1", RVParameterType::kInteger, 0},
    {"Class", "Global", "param_Class", "", "", RVParameterType::kClass, 0},
    {"DimensionString", "Global", "param_DimensionString", "0", "0", RVParameterType::kPopup, kDimensionSet},
    {"ShowLeader", "Global", "param_ShowLeaderLine", "true", "true", RVParameterType::kBoolean, 0},
    {"LabelSymbol", kObjectNames, "16", "MEPLabel_Symbol_Outer", "MEPLabel_Symbol_Outer", RVParameterType::kText, 0},
    {"LabelSymbolScale", kObjectInfo, "379", "0", "0", RVParameterType::kPopup, kScaleSet},
    {"LabelSymbolScaleX", kAxisLabels, "4", "1", "1", RVParameterType::kReal, 0},
    {"LabelSymbolScaleY", kAxisLabels, "5", "1", "1", RVParameterType::kReal, 0},
    {"LabelSymbolScaleZ", kAxisLabels, "6", "1", "1", RVParameterType::kReal, 0},
    {"Prefix", "Global", "param_Prefix", "", "", RVParameterType::kShownText, 0},
    {"Separator", "Global", "param_Separator", "", "", RVParameterType::kShownText, 0},
    {"Suffix", "Global", "param_Suffix", "", "", RVParameterType::kShownText, 0},
    {"__OnID", "Global", "param_DoNotChange", "", "", RVParameterType::kShownText, 0},
    {"__Version", "Global", "param_DoNotChange", "2023.04.01", "2023.04.01", RVParameterType::kText, 0},
    {"", "", "", "", "", 0, 0},
}};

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

constexpr RVParametricTables kTables{&kDefinition, kParameters.data(), kChoices.data()};

// The label declares these first, then the connectors' table without them.
constexpr ExtendedProperty kFirstExtendedProperties[] = {
    Flag(RVExtendedProperty::k49, true), Flag(RVExtendedProperty::k54, false), Flag(RVExtendedProperty::k55, false)};
constexpr ExtendedProperty kConnectorChanges[] = {Omitted(RVExtendedProperty::k54), Omitted(RVExtendedProperty::k55)};

constexpr double kProperty17Threshold = 3.5;
constexpr double kProperty17Value = 30;

}  // namespace

const RVParametricTables& MEPSegmentLabelTables() { return kTables; }

int32_t MEPSegmentLabel_EventSink::OnRecalculate() {
    gSDK->SetObjectPropertyByCode(m_object, RVPropertyCode::kCurvePlaneFlag, false);
    RaiseHostProperty17(m_object, kProperty17Threshold, kProperty17Value);
    RVFC::RVObjects::RVMEPLabelObj(m_object).Regenerate();
    return RVRecalculateResult::kDone;
}

int32_t MEPSegmentLabel_EventSink::OnInitExtendedProperties(int32_t objectCodeId) {
    DeclareExtendedProperties(objectCodeId, kFirstExtendedProperties);
    DeclareExtendedProperties(objectCodeId, kConnectorExtendedProperties, kConnectorChanges);
    return 0;
}

StyleParameterList GetMEPLabelStyleParameters() {
    StyleParameterList list;
    for (const char* name :
         {"Class", "DimensionString", "ShowLeader", "LabelSymbol", "LabelSymbolScale", "LabelSymbolScaleX",
          "LabelSymbolScaleY", "LabelSymbolScaleZ", "Prefix", "Separator", "Suffix"})
        list.push_back({name, RVParameterStyleMode::kFromStyle});
    for (const char* name : {"UID", "__OnID", "__Version"}) list.push_back({name, RVParameterStyleMode::kOwnValue});
    return list;
}

}  // namespace Norvaskel
