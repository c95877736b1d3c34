/*
 * Defines one parameter list and one choice list, built at compile time, that both diagrams share;
 * the two tables differ only in their definition's name.
 */
#include "electrical/diagrams/DiagramParameters.h"

#include <array>

#include "core/records/SharedParams.h"
#include "shared/ParameterRows.h"

namespace Norvaskel {
namespace {

namespace Type = RVParameterType;

// Links the Type popup to its entries in kChoices.
constexpr int16_t kFamilySet = 128;

using ParameterTables::Parameter;
using namespace ParameterTables::CommonParameter;

constexpr Parameter kParameters[] = {
    kClass,
    {SharedParam::kType, "Global", "param_Type", "0", Type::kPopup, kFamilySet},
    {SharedParam::kWidth, "Global", "param_Width", "1000", Type::kLength},
    {SharedParam::kHeight, "Global", "param_Height", "100", Type::kLength},
    kVersion,
};

// Turns the parameter list into the host's table form, keeping the order listed.
constexpr auto kEntries = ParameterTables::TableOf<kParameters>();

// The two family entries store 0 and 1, the values BeginDiagram parses from Type; the all-empty
// entry ends the list.
constexpr RVChoiceEntry kChoices[] = {
    {kFamilySet, "0", "Global", "ElectricalFamily_Power"},
    {kFamilySet, "1", "Global", "ElectricalFamily_Data"},
    {0, "", "", ""},
};

constexpr RVParametricDefinition kCircuitDefinition{
    "ElectricalDevices/CircuitDiagram", "localized_name", RVObjectKind::kOther, {1, 0, 0, 0, 0, 0}};
constexpr RVParametricDefinition kPanelDefinition{
    "ElectricalDevices/PanelDiagram", "localized_name", RVObjectKind::kOther, {1, 0, 0, 0, 0, 0}};

// Both tables point at the same entries and choices.
constexpr RVParametricTables kCircuitTables{&kCircuitDefinition, kEntries.data(), kChoices};
constexpr RVParametricTables kPanelTables{&kPanelDefinition, kEntries.data(), kChoices};

}  // namespace

const RVParametricTables& CircuitDiagramTables() { return kCircuitTables; }
const RVParametricTables& PanelDiagramTables() { return kPanelTables; }

}  // namespace Norvaskel
