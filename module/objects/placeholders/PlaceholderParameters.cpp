#include "objects/placeholders/PlaceholderParameters.h"

#include <cstdint>

#include "core/records/ComponentCodes.h"
#include "shared/ParameterTables.h"

namespace Norvaskel {
namespace {

namespace Type = RVParameterType;
using ParameterTables::JoinChoiceSets;
using ParameterTables::kShapeChoices;
using ParameterTables::PathObjectDefinition;

enum Types : uint8_t { kDuct = 1, kPipe = 2, kCable = 4, kAll = kDuct | kPipe | kCable };

struct Row {
    const char* name;
    const char* stringTable;
    const char* key;
    const char* defaultValue;
    int32_t type;
    int16_t choiceSet;
    uint8_t types;
};

// Each type's table takes its rows in this order: the cable carrier's own
// rows lead and it names "ConnectionType" before "ComponentType"; pipes keep
// "InsulationThickness" right after "LockHeight".
constexpr Row kRows[] = {
    {"Type", "Global", "param_Type", "0", Type::kPopup, ToCode(ChoiceSet::kCableCarrierType), kCable},
    {"CableTrayHasCover", "CableCarrier", "param_CableTrayHasCover", "false", Type::kBoolean, 0, kCable},
    {"NumCompartments", "Global", "param_NumCompartments", "1", Type::kInteger, 0, kCable},
    {"UID", "Global", "param_UID", "-1", Type::kInteger, 0, kAll},
    {"ComponentType", "Global", "param_Type", "0", Type::kPopup, ToCode(ChoiceSet::kComponentType), kDuct | kPipe},
    {"ConnectionType", "Global", "param_ConnectionType", "0", Type::kPopup, ToCode(ChoiceSet::kConnectionType), kAll},
    {"ComponentType", "Global", "param_Type", "0", Type::kPopup, ToCode(ChoiceSet::kComponentType), kCable},
    {"StartOffset", "Global", "param_StartOffset", "0", Type::kLength, 0, kAll},
    {"EndOffset", "Global", "param_EndOffset", "0", Type::kLength, 0, kAll},
    {"Slope", "Global", "param_Slope", "0", Type::kReal, 0, kAll},
    {"TopElevation", "Global", "param_TopElevation", "0", Type::kLength, 0, kAll},
    {"BottomElevation", "Global", "param_BottomElevation", "0", Type::kLength, 0, kAll},
    {"ProfileRotation", "Global", "param_ProfileRotation", "0", Type::kAngle, 0, kAll},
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
    {"__Flow", "Global", "param_Flow", "0", Type::kReal, 0, kAll},
    {"Flow", "Global", "param_Flow", "0", Type::kReal, 0, kAll},
    {"AdditionalFlow", "Global", "param_AdditionalFlow", "0", Type::kReal, 0, kAll},
    {"Velocity", "Global", "param_Velocity", "0", Type::kReal, 0, kAll},
    {"Friction", "Global", "param_Friction", "0", Type::kReal, 0, kAll},
    {"FrictionFactor", "Global", "param_FrictionFactor", "0", Type::kReal, 0, kAll},
    {"PressureLoss", "Global", "param_PressureLoss", "0", Type::kReal, 0, kAll},
    {"PressureDrop", "Global", "param_PressureDrop", "0", Type::kReal, 0, kAll},
    {"VelocityPressure", "Global", "param_VelocityPressure", "0", Type::kReal, 0, kAll},
    {"ReynoldsNumber", "Global", "param_ReynoldsNumber", "0", Type::kReal, 0, kAll},
    {"FlowState", "Global", "param_FlowState", "0", Type::kPopup, ToCode(ChoiceSet::kFlowState), kAll},
    {"Material", "Global", "param_Material", "", Type::kPopup, 0, kAll},
    {"Shape", "Global", "param_Shape", "0", Type::kPopup, ToCode(ChoiceSet::kSectionShape), kAll},
    {"Size", "Global", "param_Size", "", Type::kText, 0, kAll},
    {"Width", "global", "param_NominalWidth", "", Type::kPopup, 0, kAll},
    {"LockWidth", "Global", "param_LockWidth", "0", Type::kBoolean, 0, kAll},
    {"Height", "Global", "param_NominalHeight", "", Type::kPopup, 0, kAll},
    {"LockHeight", "Global", "param_LockHeight", "0", Type::kBoolean, 0, kAll},
    {"InsulationThickness", "Global", "param_Thickness", "0", Type::kLength, 0, kPipe},
    {"InsulationThicknessByRange", "Global", "param_ThicknessByRange", "0", Type::kBoolean, 0, kAll},
    {"LiningThicknessByRange", "Global", "param_ThicknessByRange", "0", Type::kBoolean, 0, kAll},
    {"InsulationThickness", "Global", "param_Thickness", "0", Type::kLength, 0, kDuct | kCable},
    {"InsulationID", "Global", "param_DoNotChange", "-1", Type::kInteger, 0, kAll},
    {"LiningID", "Global", "param_DoNotChange", "-1", Type::kInteger, 0, kAll},
    {"LiningThickness", "Global", "param_Thickness", "0", Type::kLength, 0, kAll},
    {"Length", "Global", "param_Length", "0", Type::kLength, 0, kAll},
    {"Class", "Global", "param_Class", "", Type::kClass, 0, kAll},
    {"Display", "Rerurevidez/Strings/5051 Doc Prefs Tab Names.rvstrings", "1", "1", Type::kPopup,
     ToCode(ChoiceSet::kDisplayMode), kAll},
    {"ShowDirection", "Rerurevidez/Strings/700 ObjInfo Palette.rvstrings", "254", "False", Type::kBoolean, 0, kAll},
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
static_assert(kDuctParameters.size() == 53 + 1 && kPipeParameters.size() == 53 + 1 &&
              kCableCarrierParameters.size() == 56 + 1);

// Set 129, the pipe component kinds: no placeholder parameter uses it.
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

constexpr std::array<RVChoiceEntry, 2> kConnectionTypeChoices{{
    {ToCode(ChoiceSet::kConnectionType), "0", "Global", "param_Tee"},
    {ToCode(ChoiceSet::kConnectionType), "1", "Global", "param_Tap"},
}};

// Set 150 has no value 7; placeholders are 8.
constexpr std::array<RVChoiceEntry, 8> kComponentTypeChoices{{
    {ToCode(ChoiceSet::kComponentType), "0", ComponentTypeCaption::kTable, ComponentTypeCaption::kKeys[0]},
    {ToCode(ChoiceSet::kComponentType), "1", ComponentTypeCaption::kTable, ComponentTypeCaption::kKeys[1]},
    {ToCode(ChoiceSet::kComponentType), "2", ComponentTypeCaption::kTable, ComponentTypeCaption::kKeys[2]},
    {ToCode(ChoiceSet::kComponentType), "3", ComponentTypeCaption::kTable, ComponentTypeCaption::kKeys[3]},
    {ToCode(ChoiceSet::kComponentType), "4", ComponentTypeCaption::kTable, ComponentTypeCaption::kKeys[4]},
    {ToCode(ChoiceSet::kComponentType), "5", ComponentTypeCaption::kTable, ComponentTypeCaption::kKeys[5]},
    {ToCode(ChoiceSet::kComponentType), "6", ComponentTypeCaption::kTable, ComponentTypeCaption::kKeys[6]},
    {ToCode(ChoiceSet::kComponentType), "8", ComponentTypeCaption::kTable, ComponentTypeCaption::kPlaceholderKey},
}};

constexpr auto kChoices = JoinChoiceSets(kShapeChoices, kPipeKindChoices, kDisplayChoices, kFlowStateChoices,
                                         kConnectionTypeChoices, kComponentTypeChoices);
constexpr auto kCableCarrierChoices =
    JoinChoiceSets(kShapeChoices, kPipeKindChoices, kCableCarrierTypeChoices, kDisplayChoices, kFlowStateChoices,
                   kConnectionTypeChoices, kComponentTypeChoices);
static_assert(kChoices.size() == 24 + 1 && kCableCarrierChoices.size() == 29 + 1);

constexpr RVParametricDefinition kDuctDefinition = PathObjectDefinition("DuctPlaceholder");
constexpr RVParametricDefinition kPipeDefinition = PathObjectDefinition("PipePlaceholder");
constexpr RVParametricDefinition kCableCarrierDefinition = PathObjectDefinition("CableCarrierPlaceholder");

constexpr RVParametricTables kDuctTables{&kDuctDefinition, kDuctParameters.data(), kChoices.data()};
constexpr RVParametricTables kPipeTables{&kPipeDefinition, kPipeParameters.data(), kChoices.data()};
constexpr RVParametricTables kCableCarrierTables{&kCableCarrierDefinition, kCableCarrierParameters.data(),
                                                 kCableCarrierChoices.data()};

}  // namespace

const RVParametricTables& DuctPlaceholderTables() { return kDuctTables; }
const RVParametricTables& PipePlaceholderTables() { return kPipeTables; }
const RVParametricTables& CableCarrierPlaceholderTables() { return kCableCarrierTables; }

}  // namespace Norvaskel
