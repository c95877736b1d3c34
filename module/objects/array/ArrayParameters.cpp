/*
 * Builds, at compile time, the array object's parameter rows, its two pop-up choice sets and its
 * definition, and joins them into the one table set that ArrayObjectTables hands out. Row makes
 * each row from a descriptor of model/array/ArrayParams.h and fills in the "Global" group. TableOf
 * turns the row list into the entry array. JoinChoiceSets lays the boundary and configuration
 * choices end to end. kTables points into these static arrays, so the returned reference stays
 * valid for the whole run.
 */
#include "objects/array/ArrayParameters.h"

#include <array>

#include "core/records/SharedParams.h"
#include "model/array/ArrayParams.h"
#include "shared/ParameterRows.h"
#include "shared/ParameterTables.h"

namespace Norvaskel {
namespace {

namespace Type = RVParameterType;

// The choice sets of this type's table.
constexpr int16_t kBoundarySet = 128;
// A pop-up row names its choice set by this number in its last field, and each choice below
// carries the same number, which is how the host matches rows to choices.
constexpr int16_t kConfigurationSet = 129;

namespace Param = ArrayObjectParam;

// consteval: every row is built while compiling, so a descriptor that cannot form a row stops the
// build instead of failing at run time.
template <typename T>
consteval ParameterTables::Parameter Row(const RVFC::RVParam<T>& param, const char* key, const char* defaultValue,
                                         int32_t type, int16_t choiceSet = 0) {
    return {param, "Global", key, defaultValue, type, choiceSet};
}

// The row order is the stored document's, so moving a row changes which stored value each
// parameter reads back.
constexpr ParameterTables::Parameter kParameters[] = {
    Row(SharedParam::kClass, "param_Class", "", Type::kClass),
    // Set 0: filled at run time with the document's custom levels.
    Row(SharedParam::kReferenceLevel, "param_ReferenceLevel", "-1", Type::kPopup),
    Row(Param::kBoundary, "param_Boundary", "0", Type::kPopup, kBoundarySet),
    Row(Param::kConfiguration, "param_Configuration", "0", Type::kPopup, kConfigurationSet),
    Row(Param::kControlObjectElevation, "param_ControlObjectElevation", "1", Type::kBoolean),
    Row(Param::kSizes[0], "param_Length", "1000", Type::kLength),
    Row(Param::kSizes[1], "param_Width", "1000", Type::kLength),
    Row(Param::kSizes[2], "param_Height", "1000", Type::kLength),
    Row(Param::kDistances[0], "param_IterationDistance", "0", Type::kLength),
    Row(Param::kDistances[1], "param_IterationDistance", "0", Type::kLength),
    Row(Param::kDistances[2], "param_IterationDistance", "0", Type::kLength),
    Row(Param::kIterations[0], "param_Iterations", "1", Type::kInteger),
    Row(Param::kIterations[1], "param_Iterations", "1", Type::kInteger),
    Row(Param::kIterations[2], "param_Iterations", "1", Type::kInteger),
    Row(Param::kResetObjectSettings, "param_Reset", "0", Type::kBoolean),
    Row(Param::kVerifyObjectTypes, "param_Reset", "0", Type::kBoolean),
    Row(SharedParam::kVersion, "param_DoNotChange", "2023.04.01", Type::kText),
};
constexpr auto kEntries = ParameterTables::TableOf<kParameters>();
// Guards the row count: adding or dropping a row without changing this number stops the build.
static_assert(CountParameters(kEntries.data()) == 17);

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

constexpr RVParametricTables kTables{&kDefinition, kEntries.data(), kChoices.data()};

}  // namespace

const RVParametricTables& ArrayObjectTables() { return kTables; }

}  // namespace Norvaskel
