#include "objects/array/ArrayParameters.h"

#include <array>

#include "shared/ParameterTables.h"

namespace Norvaskel {
namespace {

namespace Type = RVParameterType;

// The choice sets of this type's table.
constexpr int16_t kBoundarySet = 128;
constexpr int16_t kConfigurationSet = 129;

constexpr RVParameterEntry Row(const char* name, const char* key, const char* defaultValue, int32_t type,
                               int16_t choiceSet = 0) {
    return {name, "Global", key, defaultValue, defaultValue, type, choiceSet};
}

constexpr RVParameterEntry kParameters[] = {
    Row("Class", "param_Class", "", Type::kClass),
    // Set 0: filled at run time with the document's custom levels.
    Row(ArrayParam::kReferenceLevel, "param_ReferenceLevel", "-1", Type::kPopup),
    Row(ArrayParam::kBoundary, "param_Boundary", "0", Type::kPopup, kBoundarySet),
    Row(ArrayParam::kConfiguration, "param_Configuration", "0", Type::kPopup, kConfigurationSet),
    Row(ArrayParam::kControlObjectElevation, "param_ControlObjectElevation", "1", Type::kBoolean),
    Row(ArrayParam::kLength, "param_Length", "1000", Type::kLength),
    Row(ArrayParam::kWidth, "param_Width", "1000", Type::kLength),
    Row(ArrayParam::kHeight, "param_Height", "1000", Type::kLength),
    Row("IterationDistance_X", "param_IterationDistance", "0", Type::kLength),
    Row("IterationDistance_Y", "param_IterationDistance", "0", Type::kLength),
    Row("IterationDistance_Z", "param_IterationDistance", "0", Type::kLength),
    Row("Iterations_X", "param_Iterations", "1", Type::kInteger),
    Row("Iterations_Y", "param_Iterations", "1", Type::kInteger),
    Row("Iterations_Z", "param_Iterations", "1", Type::kInteger),
    Row(ArrayParam::kResetObjectSettings, "param_Reset", "0", Type::kBoolean),
    Row(ArrayParam::kVerifyObjectTypes, "param_Reset", "0", Type::kBoolean),
    Row("__Version", "param_DoNotChange", "2023.04.01", Type::kText),
    {"", "", "", "", "", 0, 0},
};
static_assert(CountParameters(kParameters) == 17);

constexpr std::array<RVChoiceEntry, 2> kBoundaryChoices{{
    {kBoundarySet, "0", "Global", "param_InnerBoundary"},
    {kBoundarySet, "1", "Global", "param_OuterBoundary"},
}};
constexpr std::array<RVChoiceEntry, 2> kConfigurationChoices{{
    {kConfigurationSet, "0", "Global", "choice_ByDistribution"},
    {kConfigurationSet, "1", "Global", "choice_ByDistance"},
}};

constexpr auto kChoices = ParameterTables::JoinChoiceSets(kBoundaryChoices, kConfigurationChoices);

constexpr RVParametricDefinition kDefinition{"ArrayObject", "localized_name", RVObjectKind::kOther, {1, 1, 0, 0, 0, 0}};

constexpr RVParametricTables kTables{&kDefinition, kParameters, kChoices.data()};

}  // namespace

const RVParametricTables& ArrayObjectTables() { return kTables; }

}  // namespace Norvaskel
