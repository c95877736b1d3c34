#include "electrical/diagrams/DiagramParameters.h"

#include <array>

namespace Norvaskel {
namespace {

namespace Type = RVParameterType;

constexpr int16_t kFamilySet = 128;

constexpr RVParameterEntry Row(const char* name, const char* key, const char* value, int32_t type,
                               int16_t choiceSet = 0) {
    return {name, "Global", key, value, value, type, choiceSet};
}

constexpr RVParameterEntry kParameters[] = {
    Row("Class", "param_Class", "", Type::kClass),
    Row("Type", "param_Type", "0", Type::kPopup, kFamilySet),
    Row("Width", "param_Width", "1000", Type::kLength),
    Row("Height", "param_Height", "100", Type::kLength),
    Row("__Version", "param_DoNotChange", "2023.04.01", Type::kText),
    {"", "", "", "", "", 0, 0},
};
static_assert(CountParameters(kParameters) == 5);

constexpr RVChoiceEntry kChoices[] = {
    {kFamilySet, "0", "Global", "ElectricalFamily_Power"},
    {kFamilySet, "1", "Global", "ElectricalFamily_Data"},
    {0, "", "", ""},
};

constexpr RVParametricDefinition kCircuitDefinition{
    "ElectricalDevices/CircuitDiagram", "localized_name", RVObjectKind::kOther, {1, 0, 0, 0, 0, 0}};
constexpr RVParametricDefinition kPanelDefinition{
    "ElectricalDevices/PanelDiagram", "localized_name", RVObjectKind::kOther, {1, 0, 0, 0, 0, 0}};

constexpr RVParametricTables kCircuitTables{&kCircuitDefinition, kParameters, kChoices};
constexpr RVParametricTables kPanelTables{&kPanelDefinition, kParameters, kChoices};

}  // namespace

const RVParametricTables& CircuitDiagramTables() { return kCircuitTables; }
const RVParametricTables& PanelDiagramTables() { return kPanelTables; }

}  // namespace Norvaskel
