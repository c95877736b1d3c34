/*
 * Builds the declaration tables of the four connector types at compile time; each table pairs a
 * point-object definition, an ordered parameter array and the choice entries its popups use. The
 * parameter arrays share a head of class, shape and kOnPrevious rows and eleven common rows from
 * COMMON_ROWS, then add rows of their own kind. A popup row's set number selects the choice
 * entries that carry the same number in that type's joined choice table. The four accessors return
 * references to namespace-scope constants, so the pointers inside each table stay valid for the
 * module's life.
 */
#include "objects/equipment/ConnectorParameters.h"

#include <array>

#include "HostStringTables.h"
#include "core/records/SharedParams.h"
#include "model/connectors/ConnectorParams.h"
#include "shared/ParameterRows.h"
#include "shared/ParameterTables.h"

namespace Norvaskel {
namespace {

namespace Type = RVParameterType;
using ParameterTables::JoinChoiceSets;
using ParameterTables::kShapeChoices;
using ParameterTables::Parameter;
using ParameterTables::TableOf;

// The connector definitions differ only by their string table; the name key, the object kind and
// the fixed array after it are the same for all four.
constexpr RVParametricDefinition PointObjectDefinition(const char* stringTable) {
    return {stringTable, "localized_name", RVObjectKind::kOther, {1, 0, 0, 0, 0, 0}};
}

// Because the function is consteval, a row can only be made during constant evaluation, so each
// table below is fixed at compile time; every row names the "Global" string table with its key.
template <typename T>
consteval Parameter Row(const RVFC::RVParam<T>& param, const char* key, const char* value, int32_t type,
                        int16_t set = 0) {
    return {param, "Global", key, value, type, set};
}

// Positions 3-13, the same in every kind after the first three.
#define COMMON_ROWS(family)                                                                 \
    Row(SharedParam::kFamily, "param_Family", "", Type::kText),                             \
        Row(SharedParam::kFamilyType, "param_FamilyType", "", Type::kText),                 \
        Row(SharedParam::kSystem, "param_System", "", Type::kText),                         \
        Row(ConnectorParam::kFamily, "param_Family", family, Type::kPopup),                 \
        Row(ConnectorParam::kSystemIndex, "param_System", "-1", Type::kInteger),            \
        Row(SharedParam::kWidth, "param_Width", "0", Type::kLength),                        \
        Row(SharedParam::kHeight, "param_Height", "0", Type::kLength),                      \
        Row(SharedParam::kRadius, "param_Radius", "0", Type::kLength),                      \
        Row(ConnectorParam::kConnectorHeight, "param_ExtrusionHeight", "0", Type::kLength), \
        Row(ConnectorParam::kPrimary, "param_Primary", "false", Type::kBoolean),            \
        Row(SharedParam::kDescription, "param_Description", "", Type::kShownText)

// The eleven flow rows close both the duct and the pipe arrays; their three popups read sets 130,
// 131 and 132, which hold the flow configuration, flow direction and loss method entries below.
#define FLOW_ROWS                                                                                   \
    Row(ConnectorParam::kFlowFactor, "param_FlowFactor", "0", Type::kReal),                         \
        Row(SharedParam::kLossCoefficient, "param_LossCoefficient", "0", Type::kReal),              \
        Row(ConnectorParam::kFlowConfiguration, "param_FlowConfiguration", "1", Type::kPopup, 130), \
        Row(ConnectorParam::kFlowDirection, "param_FlowDirection", "0", Type::kPopup, 131),         \
        Row(ConnectorParam::kLossMethod, "param_LossMethod", "0", Type::kPopup, 132),               \
        Row(SharedParam::kPressureDrop, "param_PressureDrop", "0", Type::kReal),                    \
        Row(ConnectorParam::kMinFlow, "param_MinFlow", "0", Type::kReal),                           \
        Row(SharedParam::kFlow, "param_Flow", "0", Type::kReal),                                    \
        Row(ConnectorParam::kMaxFlow, "param_MaxFlow", "0", Type::kReal),                           \
        Row(SharedParam::kOnID, "param_DoNotChange", "", Type::kText),                              \
        Row(SharedParam::kVersion, "param_DoNotChange", "2023.04.01", Type::kText)

// These three rows are shared by every kind; kShape's popup reads set 128, which holds only the
// round choice in the pipe table.
constexpr Parameter kClass = Row(SharedParam::kClass, "param_Class", "", Type::kClass);
constexpr Parameter kOnPrevious = Row(SharedParam::kOnPrevious, "param_UID", "", Type::kText);
constexpr Parameter kShape = Row(SharedParam::kShape, "param_Shape", "0", Type::kPopup, 128);

// The duct array orders its head as class, shape, kOnPrevious, while the other three kinds put
// kOnPrevious before the shape. Eleven common and eleven flow rows follow, 25 in all, with the
// popup family defaulting to "4".
constexpr Parameter kDuctParameters[] = {kClass, kShape, kOnPrevious, COMMON_ROWS("4"), FLOW_ROWS};
// This array has the same rows as the duct array, apart from the head order and the family default
// of "12".
constexpr Parameter kPipeParameters[] = {kClass, kOnPrevious, kShape, COMMON_ROWS("12"), FLOW_ROWS};

// The electrical rows replace the flow rows with load, pole, power factor and circuit tag rows;
// here the tag alignments are text rows, and the popups read sets 129, 130 and 131.
constexpr Parameter kElectricalParameters[] = {
    kClass,
    kOnPrevious,
    kShape,
    COMMON_ROWS("9"),
    Row(ConnectorParam::kApparentLoadBalance, "param_ApparentLoad_Balance", "0", Type::kPopup, 130),
    Row(ConnectorParam::kApparentLoadPhase1, "param_ApparentLoad_Phase1", "0", Type::kReal),
    Row(ConnectorParam::kApparentLoadPhase2, "param_ApparentLoad_Phase2", "0", Type::kReal),
    Row(ConnectorParam::kApparentLoadPhase3, "param_ApparentLoad_Phase3", "0", Type::kReal),
    Row(ConnectorParam::kRealLoadPhase1, "param_RealLoad_Phase1", "0", Type::kReal),
    Row(ConnectorParam::kRealLoadPhase2, "param_RealLoad_Phase2", "0", Type::kReal),
    Row(ConnectorParam::kRealLoadPhase3, "param_RealLoad_Phase3", "0", Type::kReal),
    Row(ConnectorParam::kLoadCategoryHidden, "param_LoadCategory", "-1", Type::kPopup),
    Row(ConnectorParam::kLoadCategory, "param_LoadCategory", "", Type::kText),
    Row(ConnectorParam::kNumPoles, "param_NumPoles", "1", Type::kPopup, 131),
    Row(ConnectorParam::kPowerFactor, "param_PowerFactor", "1", Type::kReal),
    Row(ConnectorParam::kVoltage, "param_Voltage", "0", Type::kReal),
    Row(ConnectorParam::kPowerFactorState, "param_PowerFactorState", "0", Type::kPopup, 129),
    Row(SharedParam::kOnID, "param_DoNotChange", "", Type::kText),
    Row(ConnectorParam::kCircuitTagHAlign, "param_DoNotChange", "2", Type::kText),
    Row(ConnectorParam::kCircuitTagVAlign, "param_DoNotChange", "3", Type::kText),
    Row(ConnectorParam::kCircuitTagPositionX, "param_DoNotChange", "0", Type::kLength),
    Row(ConnectorParam::kCircuitTagPositionY, "param_DoNotChange", "0", Type::kLength),
    Row(SharedParam::kVersion, "param_DoNotChange", "2023.04.01", Type::kText),
};

// The cable carrier keeps the common rows and adds identity, version and circuit tag rows; its tag
// alignments are popups on sets 132 and 133, and its tag position uses the X and Y coordinate
// types.
constexpr Parameter kCableCarrierParameters[] = {
    kClass,
    kOnPrevious,
    kShape,
    COMMON_ROWS("9"),
    Row(SharedParam::kOnID, "param_DoNotChange", "", Type::kText),
    Row(SharedParam::kVersion, "param_DoNotChange", "2023.04.01", Type::kText),
    Row(ConnectorParam::kCircuitTagHAlign, "param_DoNotChange", "2", Type::kPopup, 132),
    Row(ConnectorParam::kCircuitTagVAlign, "param_DoNotChange", "3", Type::kPopup, 133),
    Row(ConnectorParam::kCircuitTagPositionX, "param_DoNotChange", "0", Type::kXCoordinate),
    Row(ConnectorParam::kCircuitTagPositionY, "param_DoNotChange", "0", Type::kYCoordinate),
};

#undef COMMON_ROWS
#undef FLOW_ROWS

// Set numbers only have to be unique within one type's joined choice table. Set 130 is flow
// configuration for ducts and pipes but load balance for electrical connectors, and set 132 is
// loss method or horizontal alignment.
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
// These alignment entries take their texts from the host's Object Info palette strings by the keys
// given, not from the "Global" table.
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

// Each type's choice table joins the sets that its popups need. The pipe table uses the single
// round entry where the others use kShapeChoices, so a pipe connector's shape popup offers only
// round.
constexpr auto kDuctChoices = JoinChoiceSets(kShapeChoices, kFlowConfigurations, kFlowDirections, kLossMethods);
constexpr auto kPipeChoices = JoinChoiceSets(kRoundOnly, kFlowConfigurations, kFlowDirections, kLossMethods);
constexpr auto kElectricalChoices = JoinChoiceSets(kShapeChoices, kPowerFactorStates, kLoadBalances, kPoles);
constexpr auto kCableCarrierChoices =
    JoinChoiceSets(kShapeChoices, kPowerFactorStates, kHorizontalAlignments, kVerticalAlignments);

constexpr RVParametricDefinition kDuctDefinition = PointObjectDefinition("DuctConnector");
constexpr RVParametricDefinition kPipeDefinition = PointObjectDefinition("PipeConnector");
constexpr RVParametricDefinition kElectricalDefinition = PointObjectDefinition("ElectricalConnector");
constexpr RVParametricDefinition kCableCarrierDefinition = PointObjectDefinition("CableCarrierConnector");

// TableOf takes the parameter array itself as a template argument, so each entry table is worked
// out from its array at compile time.
constexpr auto kDuctEntries = TableOf<kDuctParameters>();
constexpr auto kPipeEntries = TableOf<kPipeParameters>();
constexpr auto kElectricalEntries = TableOf<kElectricalParameters>();
constexpr auto kCableCarrierEntries = TableOf<kCableCarrierParameters>();

// Each table points into the constants above; these are namespace-scope constexpr objects, so the
// pointers refer to data that lasts as long as the module.
constexpr RVParametricTables kDuctTables{&kDuctDefinition, kDuctEntries.data(), kDuctChoices.data()};
constexpr RVParametricTables kPipeTables{&kPipeDefinition, kPipeEntries.data(), kPipeChoices.data()};
constexpr RVParametricTables kElectricalTables{&kElectricalDefinition, kElectricalEntries.data(),
                                               kElectricalChoices.data()};
constexpr RVParametricTables kCableCarrierTables{&kCableCarrierDefinition, kCableCarrierEntries.data(),
                                                 kCableCarrierChoices.data()};

}  // namespace

// Each call returns the same object, so callers may keep the reference.
const RVParametricTables& DuctConnectorTables() { return kDuctTables; }
const RVParametricTables& PipeConnectorTables() { return kPipeTables; }
const RVParametricTables& ElectricalConnectorTables() { return kElectricalTables; }
const RVParametricTables& CableCarrierConnectorTables() { return kCableCarrierTables; }

}  // namespace Norvaskel
