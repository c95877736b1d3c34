#include "objects/components/ComponentParameters.h"

#include <cstdint>

#include "core/records/ComponentCodes.h"
#include "shared/ParameterTables.h"

namespace Norvaskel {
namespace {

namespace Type = RVParameterType;
using ParameterTables::JoinChoiceSets;
using ParameterTables::kShapeChoices;
using ParameterTables::PathObjectDefinition;

// The object types a parameter belongs to.
enum Types : uint8_t { kDuct = 1, kPipe = 2, kCable = 4, kAll = kDuct | kPipe | kCable };

// One parameter of any of the three types. Its default serves metric and
// imperial documents alike.
struct Row {
    const char* name;
    const char* stringTable;
    const char* key;
    const char* defaultValue;
    int32_t type;
    int16_t choiceSet;
    uint8_t types;
};

// Each type's table takes its rows in this order.
constexpr Row kRows[] = {
    {"UID", "Global", "param_UID", "-1", Type::kInteger, 0, kAll},
    {"ComponentType", "Global", "param_Type", "0", Type::kPopup, ToCode(ChoiceSet::kComponentType), kAll},
    {"Type", "Global", "param_Type", "0", Type::kPopup, ToCode(ChoiceSet::kCableCarrierType), kCable},
    {"CableTrayHasCover", "CableCarrier", "param_CableTrayHasCover", "false", Type::kBoolean, 0, kCable},
    {"NumCompartments", "Global", "param_NumCompartments", "1", Type::kInteger, 0, kCable},
    {"OnPrevious", "Global", "param_UID", "", Type::kText, 0, kAll},
    {"StartOffset", "Global", "param_StartOffset", "0", Type::kLength, 0, kAll},
    {"EndOffset", "Global", "param_EndOffset", "0", Type::kLength, 0, kAll},
    {"Slope", "Global", "param_Slope", "0", Type::kReal, 0, kAll},
    {"TopElevation", "Global", "param_TopElevation", "0", Type::kLength, 0, kAll},
    {"BottomElevation", "Global", "param_BottomElevation", "0", Type::kLength, 0, kAll},
    {"ProfileRotation", "Global", "param_ProfileRotation", "0", Type::kAngle, 0, kAll},
    {"RoundElbow", "Global", "param_RoundElbow", "true", Type::kBoolean, 0, kAll},
    {"numElbowSegments", "Global", "param_numElbowSegments", "1", Type::kInteger, 0, kAll},
    {"Family", "Global", "param_Family", "0", Type::kPopup, 0, kAll},
    {"strFamily", "Global", "param_Family", "", Type::kText, 0, kAll},
    {"FamilyType", "Global", "param_FamilyType", "", Type::kPopup, 0, kAll},
    {"strFamilyType", "Global", "param_FamilyType", "", Type::kText, 0, kAll},
    {"FamilyTypeAbbreviation", "Global", "param_FamilyTypeAbbreviation", "", Type::kText, 0, kAll},
    {"System", "Global", "param_System", "", Type::kText, 0, kAll},
    {"SystemAbbreviation", "Global", "param_SystemAbbreviation", "", Type::kText, 0, kAll},
    {"EquivalentDiameter", "Global", "param_EquivalentDiameter", "0", Type::kLength, 0, kAll},
    {"LossCoefficient", "Global", "param_LossCoefficient", "0", Type::kReal, 0, kAll},
    {"HydraulicDiameter", "Global", "param_HydraulicDiameter", "0", Type::kLength, 0, kAll},
    {"Section", "Global", "param_Section", "0", Type::kArea, 0, kAll},
    {"Area", "Global", "param_Area", "0", Type::kArea, 0, kAll},
    {"__Flow", "Global", "param_Flow", "0", Type::kReal, 0, kDuct | kPipe},
    {"Flow", "Global", "param_Flow", "0", Type::kReal, 0, kDuct | kPipe},
    {"AdditionalFlow", "Global", "param_AdditionalFlow", "0", Type::kReal, 0, kDuct | kPipe},
    {"Velocity", "Global", "param_Velocity", "0", Type::kReal, 0, kDuct | kPipe},
    {"Friction", "Global", "param_Friction", "0", Type::kReal, 0, kDuct | kPipe},
    {"FrictionFactor", "Global", "param_FrictionFactor", "0", Type::kReal, 0, kDuct | kPipe},
    {"FrictionLoss", "Global", "param_FrictionLoss", "0", Type::kReal, 0, kPipe},
    {"PressureLoss", "Global", "param_PressureLoss", "0", Type::kReal, 0, kDuct},
    {"PressureDrop", "Global", "param_PressureDrop", "0", Type::kReal, 0, kDuct | kPipe},
    {"RelativeRoughness", "Global", "param_RelativeRoughness", "0", Type::kReal, 0, kPipe},
    {"VelocityPressure", "Global", "param_VelocityPressure", "0", Type::kReal, 0, kDuct | kPipe},
    {"ReynoldsNumber", "Global", "param_ReynoldsNumber", "0", Type::kReal, 0, kDuct | kPipe},
    {"FlowState", "Global", "param_FlowState", "0", Type::kPopup, ToCode(ChoiceSet::kFlowState), kDuct | kPipe},
    {"Material", "Global", "param_Material", "", Type::kPopup, 0, kAll},
    {"Shape", "Global", "param_Shape", "0", Type::kPopup, ToCode(ChoiceSet::kSectionShape), kAll},
    {"Size", "Global", "param_Size", "", Type::kText, 0, kAll},
    {"Width", "global", "param_NominalWidth", "", Type::kPopup, 0, kAll},
    {"LockWidth", "Global", "param_LockWidth", "0", Type::kBoolean, 0, kAll},
    {"Height", "Global", "param_NominalHeight", "", Type::kPopup, 0, kDuct | kCable},
    {"LockHeight", "Global", "param_LockHeight", "0", Type::kBoolean, 0, kDuct | kCable},
    {"EndShape", "Global", "param_Shape", "0", Type::kPopup, ToCode(ChoiceSet::kSectionShape), kAll},
    {"EndSize", "Global", "param_Size", "", Type::kText, 0, kAll},
    {"EndWidth", "global", "param_NominalWidth", "", Type::kPopup, 0, kAll},
    {"EndHeight", "Global", "param_NominalHeight", "", Type::kPopup, 0, kDuct | kCable},
    {"InsulationThicknessByRange", "Global", "param_ThicknessByRange", "0", Type::kBoolean, 0, kAll},
    {"LiningThicknessByRange", "Global", "param_ThicknessByRange", "0", Type::kBoolean, 0, kAll},
    {"InsulationThickness", "Global", "param_Thickness", "0", Type::kLength, 0, kAll},
    {"InsulationID", "Global", "param_DoNotChange", "-1", Type::kInteger, 0, kAll},
    {"LiningID", "Global", "param_DoNotChange", "-1", Type::kInteger, 0, kAll},
    {"LiningThickness", "Global", "param_Thickness", "0", Type::kLength, 0, kAll},
    {"Length", "Global", "param_Length", "0", Type::kLength, 0, kAll},
    {"Angle", "Global", "param_Angle", "0", Type::kAngle, 0, kAll},
    {"Radius", "Global", "param_Radius", "0", Type::kLength, 0, kAll},
    {"TaperAngle", "Global", "param_TaperAngle", "20", Type::kAngle, 0, kAll},
    {"Class", "Global", "param_Class", "", Type::kClass, 0, kAll},
    {"Display", "Rerurevidez/Strings/5051 Doc Prefs Tab Names.rvstrings", "1", "1", Type::kPopup,
     ToCode(ChoiceSet::kDisplayMode), kAll},
    {"ShowDirection", "Rerurevidez/Strings/700 ObjInfo Palette.rvstrings", "254", "False", Type::kBoolean, 0, kAll},
    {"LoftSurface", "Rerurevidez/Strings/4353 AppTools.rvstrings", "344", "False", Type::kBoolean, 0, kAll},
    {"LoftRule", "Rerurevidez/Strings/4055 Loft Surface Dlg.rvstrings", "17", "True", Type::kBoolean, 0, kAll},
    {"SegmentDistance", "Global", "param_SegmentDistance", "50", Type::kLength, 0, kAll},
    {"SegmentDepth", "Global", "param_SegmentDepth", "-25", Type::kLength, 0, kAll},
    {"__DirectionIsReversed", "Global", "param_DoNotChange", "False", Type::kBoolean, 0, kAll},
    {"__Version", "Global", "param_DoNotChange", "2023.04.01", Type::kText, 0, kAll},
    {"InheritConnectorSettings", "Global", "param_InheritConnectorSettings", "0", Type::kBoolean, 0, kAll},
    {"ConstraintConnectorDirection", "Global", "param_ConstraintConnectorDirection", "0", Type::kBoolean, 0, kAll},
};

template <uint8_t type>
constexpr std::size_t CountRows() {
    std::size_t n = 0;
    for (const Row& row : kRows)
        if (row.types & type) ++n;
    return n;
}

// The type's rows in order, then the terminating entry (empty name).
template <uint8_t type>
constexpr auto ParametersOf() {
    std::array<RVParameterEntry, CountRows<type>() + 1> table{};
    std::size_t next = 0;
    for (const Row& row : kRows)
        if (row.types & type)
            table[next++] = {row.name,         row.stringTable, row.key,      row.defaultValue,
                             row.defaultValue, row.type,        row.choiceSet};
    table[next] = {"", "", "", "", "", 0, 0};
    return table;
}

constexpr auto kDuctParameters = ParametersOf<kDuct>();
constexpr auto kPipeParameters = ParametersOf<kPipe>();
constexpr auto kCableCarrierParameters = ParametersOf<kCable>();

// Set 129 of ducts: no parameter refers to it, but the host is handed it.
constexpr std::array<RVChoiceEntry, 4> kDuctFamilyChoices{{
    {ToCode(ChoiceSet::kType), "0", "Global", "DuctFamily_SupplyAir"},
    {ToCode(ChoiceSet::kType), "1", "Global", "DuctFamily_ReturnAir"},
    {ToCode(ChoiceSet::kType), "2", "Global", "DuctFamily_ExhaustAir"},
    {ToCode(ChoiceSet::kType), "3", "Global", "DuctFamily_Other"},
}};

// Set 129 of pipes, the same id with other choices; unused as well.
constexpr std::array<RVChoiceEntry, 4> kPipeKindChoices{{
    {ToCode(ChoiceSet::kType), "0", "PipeSegment", "localized_name"},
    {ToCode(ChoiceSet::kType), "1", "PipeElbow", "localized_name"},
    {ToCode(ChoiceSet::kType), "2", "PipeTransition", "localized_name"},
    {ToCode(ChoiceSet::kType), "3", "PipeJunction", "localized_name"},
}};

constexpr std::array<RVChoiceEntry, 5> kCableCarrierTypeChoices{{
    {ToCode(ChoiceSet::kCableCarrierType), "0", CableCarrierType::kCaptionTable, CableCarrierType::kCaptionKeys[0]},
    {ToCode(ChoiceSet::kCableCarrierType), "1", CableCarrierType::kCaptionTable, CableCarrierType::kCaptionKeys[1]},
    {ToCode(ChoiceSet::kCableCarrierType), "2", CableCarrierType::kCaptionTable, CableCarrierType::kCaptionKeys[2]},
    {ToCode(ChoiceSet::kCableCarrierType), "3", CableCarrierType::kCaptionTable, CableCarrierType::kCaptionKeys[3]},
    {ToCode(ChoiceSet::kCableCarrierType), "4", CableCarrierType::kCaptionTable, CableCarrierType::kCaptionKeys[4]},
}};

constexpr std::array<RVChoiceEntry, 3> kDisplayChoices{{
    {ToCode(ChoiceSet::kDisplayMode), "0", DisplayMode::kHostCaptionFile, "1"},
    {ToCode(ChoiceSet::kDisplayMode), "1", DisplayMode::kHostCaptionFile, "2"},
    {ToCode(ChoiceSet::kDisplayMode), "2", "Global", DisplayMode::kBothCaptionKey},
}};

constexpr std::array<RVChoiceEntry, 4> kFlowStateChoices{{
    {ToCode(ChoiceSet::kFlowState), "0", FlowState::kCaptionTable, FlowState::kCaptionKeys[0]},
    {ToCode(ChoiceSet::kFlowState), "1", FlowState::kCaptionTable, FlowState::kCaptionKeys[1]},
    {ToCode(ChoiceSet::kFlowState), "2", FlowState::kCaptionTable, FlowState::kCaptionKeys[2]},
    {ToCode(ChoiceSet::kFlowState), "3", FlowState::kCaptionTable, FlowState::kCaptionKeys[3]},
}};

constexpr std::array<RVChoiceEntry, 7> kComponentTypeChoices{{
    {ToCode(ChoiceSet::kComponentType), "0", ComponentTypeCaption::kTable, ComponentTypeCaption::kKeys[0]},
    {ToCode(ChoiceSet::kComponentType), "1", ComponentTypeCaption::kTable, ComponentTypeCaption::kKeys[1]},
    {ToCode(ChoiceSet::kComponentType), "2", ComponentTypeCaption::kTable, ComponentTypeCaption::kKeys[2]},
    {ToCode(ChoiceSet::kComponentType), "3", ComponentTypeCaption::kTable, ComponentTypeCaption::kKeys[3]},
    {ToCode(ChoiceSet::kComponentType), "4", ComponentTypeCaption::kTable, ComponentTypeCaption::kKeys[4]},
    {ToCode(ChoiceSet::kComponentType), "5", ComponentTypeCaption::kTable, ComponentTypeCaption::kKeys[5]},
    {ToCode(ChoiceSet::kComponentType), "6", ComponentTypeCaption::kTable, ComponentTypeCaption::kKeys[6]},
}};

constexpr auto kDuctChoices =
    JoinChoiceSets(kShapeChoices, kDuctFamilyChoices, kDisplayChoices, kFlowStateChoices, kComponentTypeChoices);
constexpr auto kPipeChoices =
    JoinChoiceSets(kShapeChoices, kPipeKindChoices, kDisplayChoices, kFlowStateChoices, kComponentTypeChoices);
constexpr auto kCableCarrierChoices =
    JoinChoiceSets(kCableCarrierTypeChoices, kShapeChoices, kDisplayChoices, kComponentTypeChoices);

constexpr RVParametricDefinition kDuctDefinition = PathObjectDefinition("DuctComponent");
constexpr RVParametricDefinition kPipeDefinition = PathObjectDefinition("PipeComponent");
constexpr RVParametricDefinition kCableCarrierDefinition = PathObjectDefinition("CableCarrierComponent");

constexpr RVParametricTables kDuctTables{&kDuctDefinition, kDuctParameters.data(), kDuctChoices.data()};
constexpr RVParametricTables kPipeTables{&kPipeDefinition, kPipeParameters.data(), kPipeChoices.data()};
constexpr RVParametricTables kCableCarrierTables{&kCableCarrierDefinition, kCableCarrierParameters.data(),
                                                 kCableCarrierChoices.data()};

}  // namespace

const RVParametricTables& DuctComponentTables() { return kDuctTables; }
const RVParametricTables& PipeComponentTables() { return kPipeTables; }
const RVParametricTables& CableCarrierComponentTables() { return kCableCarrierTables; }

}  // namespace Norvaskel
