#include "objects/equipment/ConnectorParameters.h"

#include <array>

#include "HostStringTables.h"
#include "shared/ParameterTables.h"

namespace Norvaskel {
namespace {

namespace Type = RVParameterType;
using ParameterTables::JoinChoiceSets;
using ParameterTables::kShapeChoices;

constexpr RVParametricDefinition PointObjectDefinition(const char* stringTable) {
    return {stringTable, "localized_name", RVObjectKind::kOther, {1, 0, 0, 0, 0, 0}};
}

constexpr RVParameterEntry Row(const char* name, const char* key, const char* value, int32_t type, int16_t set = 0) {
    return {name, "Global", key, value, value, type, set};
}
constexpr RVParameterEntry kEnd{"", "", "", "", "", 0, 0};

// Positions 3-13, the same in every kind after the first three.
#define COMMON_ROWS(family)                                                                                          \
    Row("Family", "param_Family", "", Type::kText), Row("FamilyType", "param_FamilyType", "", Type::kText),          \
        Row("System", "param_System", "", Type::kText), Row("__Family", "param_Family", family, Type::kPopup),       \
        Row("__SystemIndex", "param_System", "-1", Type::kInteger), Row("Width", "param_Width", "0", Type::kLength), \
        Row("Height", "param_Height", "0", Type::kLength), Row("Radius", "param_Radius", "0", Type::kLength),        \
        Row("ConnectorHeight", "param_ExtrusionHeight", "0", Type::kLength),                                         \
        Row("Primary", "param_Primary", "false", Type::kBoolean),                                                    \
        Row("Description", "param_Description", "", Type::kShownText)

#define FLOW_ROWS                                                                                               \
    Row("FlowFactor", "param_FlowFactor", "0", Type::kReal),                                                    \
        Row("LossCoefficient", "param_LossCoefficient", "0", Type::kReal),                                      \
        Row("FlowConfiguration", "param_FlowConfiguration", "1", Type::kPopup, 130),                            \
        Row("FlowDirection", "param_FlowDirection", "0", Type::kPopup, 131),                                    \
        Row("LossMethod", "param_LossMethod", "0", Type::kPopup, 132),                                          \
        Row("PressureDrop", "param_PressureDrop", "0", Type::kReal),                                            \
        Row("MinFlow", "param_MinFlow", "0", Type::kReal), Row("Flow", "param_Flow", "0", Type::kReal),         \
        Row("MaxFlow", "param_MaxFlow", "0", Type::kReal), Row("__OnID", "param_DoNotChange", "", Type::kText), \
        Row("__Version", "param_DoNotChange", "2023.04.01", Type::kText)

constexpr RVParameterEntry kClass = Row("Class", "param_Class", "", Type::kClass);
constexpr RVParameterEntry kOnPrevious = Row("OnPrevious", "param_UID", "", Type::kText);
constexpr RVParameterEntry kShape = Row("Shape", "param_Shape", "0", Type::kPopup, 128);

constexpr RVParameterEntry kDuctParameters[] = {kClass, kShape, kOnPrevious, COMMON_ROWS("4"), FLOW_ROWS, kEnd};
constexpr RVParameterEntry kPipeParameters[] = {kClass, kOnPrevious, kShape, COMMON_ROWS("12"), FLOW_ROWS, kEnd};

constexpr RVParameterEntry kElectricalParameters[] = {
    kClass,
    kOnPrevious,
    kShape,
    COMMON_ROWS("9"),
    Row("ApparentLoad_Balance", "param_ApparentLoad_Balance", "0", Type::kPopup, 130),
    Row("ApparentLoad_Phase1", "param_ApparentLoad_Phase1", "0", Type::kReal),
    Row("ApparentLoad_Phase2", "param_ApparentLoad_Phase2", "0", Type::kReal),
    Row("ApparentLoad_Phase3", "param_ApparentLoad_Phase3", "0", Type::kReal),
    Row("RealLoad_Phase1", "param_RealLoad_Phase1", "0", Type::kReal),
    Row("RealLoad_Phase2", "param_RealLoad_Phase2", "0", Type::kReal),
    Row("RealLoad_Phase3", "param_RealLoad_Phase3", "0", Type::kReal),
    Row("__LoadCategory", "param_LoadCategory", "-1", Type::kPopup),
    Row("LoadCategory", "param_LoadCategory", "", Type::kText),
    Row("NumPoles", "param_NumPoles", "1", Type::kPopup, 131),
    Row("PowerFactor", "param_PowerFactor", "1", Type::kReal),
    Row("Voltage", "param_Voltage", "0", Type::kReal),
    Row("PowerFactorState", "param_PowerFactorState", "0", Type::kPopup, 129),
    Row("__OnID", "param_DoNotChange", "", Type::kText),
    Row("__CircuitTag_HAlign", "param_DoNotChange", "2", Type::kText),
    Row("__CircuitTag_VAlign", "param_DoNotChange", "3", Type::kText),
    Row("__CircuitTag_PositionX", "param_DoNotChange", "0", Type::kLength),
    Row("__CircuitTag_PositionY", "param_DoNotChange", "0", Type::kLength),
    Row("__Version", "param_DoNotChange", "2023.04.01", Type::kText),
    kEnd,
};

constexpr RVParameterEntry kCableCarrierParameters[] = {
    kClass,
    kOnPrevious,
    kShape,
    COMMON_ROWS("9"),
    Row("__OnID", "param_DoNotChange", "", Type::kText),
    Row("__Version", "param_DoNotChange", "2023.04.01", Type::kText),
    Row("__CircuitTag_HAlign", "param_DoNotChange", "2", Type::kPopup, 132),
    Row("__CircuitTag_VAlign", "param_DoNotChange", "3", Type::kPopup, 133),
    Row("__CircuitTag_PositionX", "param_DoNotChange", "0", Type::kXCoordinate),
    Row("__CircuitTag_PositionY", "param_DoNotChange", "0", Type::kYCoordinate),
    kEnd,
};

#undef COMMON_ROWS
#undef FLOW_ROWS

constexpr std::array<RVChoiceEntry, 1> kRoundOnly{{{128, "0", "Global", "choice_Round"}}};
constexpr std::array<RVChoiceEntry, 2> kFlowConfigurations{{
    {130, "0", "Global", "FlowConfig_Calculated"},
    {130, "1", "Global", "FlowConfig_Preset"},
}};
constexpr std::array<RVChoiceEntry, 3> kFlowDirections{{
    {131, "0", "Global", "FlowDirection_In"},
    {131, "1", "Global", "FlowDirection_Out"},
    {131, "2", "Global", "FlowDirection_Bi"},
}};
constexpr std::array<RVChoiceEntry, 3> kLossMethods{{
    {132, "0", "Global", "LossMethod_Undefined"},
    {132, "1", "Global", "LossMethod_Coefficient"},
    {132, "2", "Global", "LossMethod_specific"},
}};
constexpr std::array<RVChoiceEntry, 2> kPowerFactorStates{{
    {129, "0", "Global", "choice_Lagging"},
    {129, "1", "Global", "choice_Leading"},
}};
constexpr std::array<RVChoiceEntry, 2> kLoadBalances{{
    {130, "0", "Global", "choice_Unbalanced"},
    {130, "1", "Global", "choice_Balanced"},
}};
constexpr std::array<RVChoiceEntry, 3> kPoles{{
    {131, "1", "Global", "choice_1"},
    {131, "2", "Global", "choice_2"},
    {131, "3", "Global", "choice_3"},
}};
constexpr std::array<RVChoiceEntry, 3> kHorizontalAlignments{{
    {132, "1", RVHostStrings::kObjectInfoPalette, "292"},
    {132, "2", RVHostStrings::kObjectInfoPalette, "289"},
    {132, "3", RVHostStrings::kObjectInfoPalette, "293"},
}};
constexpr std::array<RVChoiceEntry, 5> kVerticalAlignments{{
    {133, "1", RVHostStrings::kObjectInfoPalette, "287"},
    {133, "2", RVHostStrings::kObjectInfoPalette, "288"},
    {133, "3", RVHostStrings::kObjectInfoPalette, "289"},
    {133, "4", RVHostStrings::kObjectInfoPalette, "290"},
    {133, "5", RVHostStrings::kObjectInfoPalette, "291"},
}};

constexpr auto kDuctChoices = JoinChoiceSets(kShapeChoices, kFlowConfigurations, kFlowDirections, kLossMethods);
constexpr auto kPipeChoices = JoinChoiceSets(kRoundOnly, kFlowConfigurations, kFlowDirections, kLossMethods);
constexpr auto kElectricalChoices = JoinChoiceSets(kShapeChoices, kPowerFactorStates, kLoadBalances, kPoles);
constexpr auto kCableCarrierChoices =
    JoinChoiceSets(kShapeChoices, kPowerFactorStates, kHorizontalAlignments, kVerticalAlignments);

constexpr RVParametricDefinition kDuctDefinition = PointObjectDefinition("DuctConnector");
constexpr RVParametricDefinition kPipeDefinition = PointObjectDefinition("PipeConnector");
constexpr RVParametricDefinition kElectricalDefinition = PointObjectDefinition("ElectricalConnector");
constexpr RVParametricDefinition kCableCarrierDefinition = PointObjectDefinition("CableCarrierConnector");

constexpr RVParametricTables kDuctTables{&kDuctDefinition, kDuctParameters, kDuctChoices.data()};
constexpr RVParametricTables kPipeTables{&kPipeDefinition, kPipeParameters, kPipeChoices.data()};
constexpr RVParametricTables kElectricalTables{&kElectricalDefinition, kElectricalParameters,
                                               kElectricalChoices.data()};
constexpr RVParametricTables kCableCarrierTables{&kCableCarrierDefinition, kCableCarrierParameters,
                                                 kCableCarrierChoices.data()};

}  // namespace

const RVParametricTables& DuctConnectorTables() { return kDuctTables; }
const RVParametricTables& PipeConnectorTables() { return kPipeTables; }
const RVParametricTables& ElectricalConnectorTables() { return kElectricalTables; }
const RVParametricTables& CableCarrierConnectorTables() { return kCableCarrierTables; }

}  // namespace Norvaskel
