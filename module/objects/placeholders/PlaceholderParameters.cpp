/*
 * Builds the declaration tables of the duct, pipe and cable carrier placeholder types from one
 * ordered row list, where each row carries a bitmask of the types that take it. Each type's
 * parameter list is that list filtered by its own bit, so shared rows are written once and keep
 * one order. Duct and pipe share one choice table, and the cable carrier's adds its carrier type
 * choices. Every list size is checked at compile time, and the three accessors pass the type's
 * name and its lists to PathObjectTables.
 */
#include "objects/placeholders/PlaceholderParameters.h"

#include <cstdint>

#include "core/records/ComponentCodes.h"
#include "model/placeholders/PlaceholderParams.h"
#include "objects/components/PathObjectParameters.h"
#include "shared/ParameterRows.h"
#include "shared/ParameterTables.h"

namespace Norvaskel {
namespace {

using namespace PathObjectParameters;
using ParameterTables::JoinChoiceSets;
using ParameterTables::JoinRows;
using ParameterTables::kShapeChoices;
using ParameterTables::ParametersOf;
using ParameterTables::PathObjectTables;
using ParameterTables::Rows;

// These are bit flags, so one row can serve several types. For example, the first kComponentType
// row has kDuct | kPipe = 3, so ducts and pipes list it before "ConnectionType", while cables take
// the later kCable row.
enum Types : uint32_t { kDuct = 1, kPipe = 2, kCable = 4, kAll = kDuct | kPipe | kCable };

// A popup parameter whose default "0" is the first entry of kConnectionTypeChoices below.
constexpr Parameter kConnectionType{
    PlaceholderParam::kConnectionType, "Global", "param_ConnectionType", "0", RVParameterType::kPopup,
    ToCode(ChoiceSet::kConnectionType)};

// Each type's table takes its rows in this order: the cable carrier's own
// rows lead and it names "ConnectionType" before "ComponentType"; pipes keep
// "InsulationThickness" right after "LockHeight".
constexpr auto kRows = JoinRows(
    Rows(kCableCarrier, kCable), Rows(kUID, kAll), Rows(kComponentType, kDuct | kPipe), Rows(kConnectionType, kAll),
    Rows(kComponentType, kCable), Rows(kPlacement, kAll), Rows(kClassification, kAll), Rows(kFlow, kAll),
    Rows(kPressureLoss, kAll), Rows(kPressureDrop, kAll), Rows(kFlowState, kAll), Rows(kSection, kAll),
    Rows(kHeight, kAll), Rows(kInsulationThickness, kPipe), Rows(kThicknessByRange, kAll),
    Rows(kInsulationThickness, kDuct | kCable), Rows(kCoverings, kAll), Rows(kDisplay, kAll), Rows(kClosing, kAll));

// Each list keeps only the kRows entries whose mask has that type's bit, in kRows order.
constexpr auto kDuctParameters = ParametersOf<kRows, kDuct>();
constexpr auto kPipeParameters = ParametersOf<kRows, kPipe>();
constexpr auto kCableCarrierParameters = ParametersOf<kRows, kCable>();
// Adding or removing a row in kRows breaks the build until these counts are updated.
static_assert(kDuctParameters.size() == 53 + 1 && kPipeParameters.size() == 53 + 1 &&
              kCableCarrierParameters.size() == 56 + 1);

constexpr std::array<RVChoiceEntry, 2> kConnectionTypeChoices{{
    {ToCode(ChoiceSet::kConnectionType), "0", "Global", "param_Tee"},
    {ToCode(ChoiceSet::kConnectionType), "1", "Global", "param_Tap"},
}};

// Set 150 has no value 7; placeholders are 8.
constexpr std::array<RVChoiceEntry, 1> kPlaceholderTypeChoice{{
    {ToCode(ChoiceSet::kComponentType), "8", ComponentTypeCaption::kTable, ComponentTypeCaption::kPlaceholderKey},
}};

// Duct and pipe placeholders use this same table, and the cable carrier's differs only by
// kCableCarrierTypeChoices.
constexpr auto kChoices = JoinChoiceSets(kShapeChoices, kPipeKindChoices, kDisplayChoices, kFlowStateChoices,
                                         kConnectionTypeChoices, kComponentTypeChoices, kPlaceholderTypeChoice);
constexpr auto kCableCarrierChoices =
    JoinChoiceSets(kShapeChoices, kPipeKindChoices, kCableCarrierTypeChoices, kDisplayChoices, kFlowStateChoices,
                   kConnectionTypeChoices, kComponentTypeChoices, kPlaceholderTypeChoice);
// The cable carrier's table is 5 entries longer, and a changed choice set must be reflected here.
static_assert(kChoices.size() == 24 + 1 && kCableCarrierChoices.size() == 29 + 1);

}  // namespace

// Each accessor passes the object type's name to PathObjectTables along with its lists, so pipes
// and ducts differ only in their name and parameters.
const RVParametricTables& DuctPlaceholderTables() {
    return PathObjectTables<"DuctPlaceholder", kDuctParameters, kChoices>();
}
const RVParametricTables& PipePlaceholderTables() {
    return PathObjectTables<"PipePlaceholder", kPipeParameters, kChoices>();
}
const RVParametricTables& CableCarrierPlaceholderTables() {
    return PathObjectTables<"CableCarrierPlaceholder", kCableCarrierParameters, kCableCarrierChoices>();
}

}  // namespace Norvaskel
