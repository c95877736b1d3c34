/*
 * Declares the component parameters once, grouped into row sets. Each set is tagged with a bitmask
 * of the object types that carry it. JoinRows fixes a single order, ParametersOf keeps the rows
 * carrying one type's bit, and the choice sets are joined per type. All of this happens at compile
 * time. The three accessors hand a type name, its parameters and its choices to PathObjectTables.
 */
#include "objects/components/ComponentParameters.h"

#include <cstdint>

#include "HostStringTables.h"
#include "core/records/ComponentCodes.h"
#include "core/records/SharedParams.h"
#include "model/components/ComponentParams.h"
#include "objects/components/PathObjectParameters.h"
#include "shared/ParameterRows.h"
#include "shared/ParameterTables.h"

namespace Norvaskel {
namespace {

namespace Type = RVParameterType;
using namespace PathObjectParameters;
using ParameterTables::JoinChoiceSets;
using ParameterTables::JoinRows;
using ParameterTables::kShapeChoices;
using ParameterTables::ParametersOf;
using ParameterTables::PathObjectTables;
using ParameterTables::Rows;

// The object types a parameter belongs to.
enum Types : uint32_t { kDuct = 1, kPipe = 2, kCable = 4, kAll = kDuct | kPipe | kCable };
// kFluid is 1|2 = 3: the rows shared by ducts and pipes but not cable carriers.
constexpr uint32_t kFluid = kDuct | kPipe;

// A single parameter rather than an array, passed to Rows like the array groups.
constexpr Parameter kOnPrevious{SharedParam::kOnPrevious, "Global", "param_UID", "", Type::kText};
constexpr Parameter kElbow[] = {
    {ComponentParam::kRoundElbow, "Global", "param_RoundElbow", "true", Type::kBoolean},
    {ComponentParam::kNumElbowSegments, "Global", "param_numElbowSegments", "1", Type::kInteger},
};
constexpr Parameter kEndSection[] = {
    {SharedParam::kEndShape, "Global", "param_Shape", "0", Type::kPopup, ToCode(ChoiceSet::kSectionShape)},
    {ComponentParam::kEndSize, "Global", "param_Size", "", Type::kText},
    {ComponentParam::kEndWidth, "global", "param_NominalWidth", "", Type::kPopup},
};
constexpr Parameter kEndHeight{ComponentParam::kEndHeight, "Global", "param_NominalHeight", "", Type::kPopup};
constexpr Parameter kShapeEdits[] = {
    {ComponentParam::kAngle, "Global", "param_Angle", "0", Type::kAngle},
    {SharedParam::kRadius, "Global", "param_Radius", "0", Type::kLength},
    {ComponentParam::kTaperAngle, "Global", "param_TaperAngle", "20", Type::kAngle},
};
// These rows carry kAll in kRows, so cable carriers declare them too. The pane rules, however,
// show the loft widgets only where NotCable holds.
constexpr Parameter kLoft[] = {
    {ComponentParam::kLoftSurface, RVHostStrings::kAppTools, "344", "False", Type::kBoolean},
    {ComponentParam::kLoftRule, RVHostStrings::kLoftSurfaceDialog, "17", "True", Type::kBoolean},
    {ComponentParam::kSegmentDistance, "Global", "param_SegmentDistance", "50", Type::kLength},
    {ComponentParam::kSegmentDepth, "Global", "param_SegmentDepth", "-25", Type::kLength},
};

// Each type's table takes its rows in this order.
constexpr auto kRows =
    JoinRows(Rows(kUID, kAll), Rows(kComponentType, kAll), Rows(kCableCarrier, kCable), Rows(kOnPrevious, kAll),
             Rows(kPlacement, kAll), Rows(kElbow, kAll), Rows(kClassification, kAll), Rows(kFlow, kFluid),
             Rows(kFrictionLoss, kPipe), Rows(kPressureLoss, kDuct), Rows(kPressureDrop, kFluid),
             Rows(kRelativeRoughness, kPipe), Rows(kFlowState, kFluid), Rows(kSection, kAll),
             Rows(kHeight, kDuct | kCable), Rows(kEndSection, kAll), Rows(kEndHeight, kDuct | kCable),
             Rows(kThicknessByRange, kAll), Rows(kInsulationThickness, kAll), Rows(kCoverings, kAll),
             Rows(kShapeEdits, kAll), Rows(kDisplay, kAll), Rows(kLoft, kAll), Rows(kClosing, kAll));

// Keeps the rows whose mask has bit kDuct. For example, kPressureLoss (kDuct) and kHeight (kDuct |
// kCable) stay, while kFrictionLoss and kRelativeRoughness (kPipe only) are dropped.
constexpr auto kDuctParameters = ParametersOf<kRows, kDuct>();
constexpr auto kPipeParameters = ParametersOf<kRows, kPipe>();
// Only the cable-carrier list gets the kCableCarrier rows, and it has no flow, loss, pressure-drop
// or flow-state rows.
constexpr auto kCableCarrierParameters = ParametersOf<kRows, kCable>();

// Set 129 of ducts: no parameter refers to it, but the host is handed it.
constexpr std::array<RVChoiceEntry, 4> kDuctFamilyChoices{{
    {ToCode(ChoiceSet::kType), "0", "Global", "DuctFamily_SupplyAir"},
    {ToCode(ChoiceSet::kType), "1", "Global", "DuctFamily_ReturnAir"},
    {ToCode(ChoiceSet::kType), "2", "Global", "DuctFamily_ExhaustAir"},
    {ToCode(ChoiceSet::kType), "3", "Global", "DuctFamily_Other"},
}};

// Ducts add their family set, pipes their kPipeKindChoices, and cable carriers their carrier-type
// set with no flow-state choices. Shape, display and component-type choices go into all three.
constexpr auto kDuctChoices =
    JoinChoiceSets(kShapeChoices, kDuctFamilyChoices, kDisplayChoices, kFlowStateChoices, kComponentTypeChoices);
constexpr auto kPipeChoices =
    JoinChoiceSets(kShapeChoices, kPipeKindChoices, kDisplayChoices, kFlowStateChoices, kComponentTypeChoices);
constexpr auto kCableCarrierChoices =
    JoinChoiceSets(kCableCarrierTypeChoices, kShapeChoices, kDisplayChoices, kComponentTypeChoices);

}  // namespace

// Each accessor passes its own type name, so each gets its own table instance from
// PathObjectTables.
const RVParametricTables& DuctComponentTables() {
    return PathObjectTables<"DuctComponent", kDuctParameters, kDuctChoices>();
}
const RVParametricTables& PipeComponentTables() {
    return PathObjectTables<"PipeComponent", kPipeParameters, kPipeChoices>();
}
const RVParametricTables& CableCarrierComponentTables() {
    return PathObjectTables<"CableCarrierComponent", kCableCarrierParameters, kCableCarrierChoices>();
}

}  // namespace Norvaskel
