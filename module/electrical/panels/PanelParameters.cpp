/*
 * Builds the panel objects' parameter rows at compile time. Each row set is tagged with a mask of
 * the tables it belongs to, and the rows are then filtered into one parameter array per table. The
 * three accessors return tables that pair a symbol definition with one of those arrays and the
 * shared choice sets.
 */
#include "electrical/panels/PanelParameters.h"

#include <array>
#include <cstddef>
#include <cstdint>

#include "electrical/ElectricalDeviceParameters.h"
#include "model/electrical/PanelParams.h"
#include "shared/ParameterRows.h"
#include "shared/ParameterTables.h"

namespace Norvaskel {
namespace {

using namespace ElectricalDeviceParameters;

// The tables a parameter belongs to: power panels (branch panels and
// switchboards) and data panels.
enum Tables : uint32_t { kPowerTable = 1, kDataTable = 2, kAll = 3 };

// The panel's own rows, with defaults given as text: PanelID -1, circuit limit off, MaxCircuits 1
// and an empty name.
constexpr Parameter kPanel[] = {
    {PanelParam::kPanelID, "Global", "param_PanelID", "-1", Type::kInteger},
    {PanelParam::kLimitCircuits, "Global", "param_LimitCircuits", "0", Type::kBoolean},
    {PanelParam::kMaxCircuits, "Global", "param_MaxCircuits", "1", Type::kInteger},
    {PanelParam::kPanelName, "Global", "param_Name", "", Type::kShownText},
    kDescription,
};
// Tagged below for the power table only, which is why the data panel's array lacks it.
constexpr Parameter kDistributionSystem{PanelParam::kDistributionSystem, "MEPSettings", "DistributionSystem", "-1",
                                        Type::kPopup};

// The order of these Rows calls is the stored order, so moving or inserting a set shifts every
// later row. kAll is kPowerTable | kDataTable (1 | 2 = 3), so those sets reach both arrays.
constexpr auto kRows = JoinRows(Rows(kClass, kAll), Rows(kUID, kAll), Rows(kType, kAll), Rows(kReferenceLevel, kAll),
                                Rows(kSymbolAlignment, kAll), Rows(kCustomType, kAll), Rows(kConnectors, kAll),
                                Rows(kPanel, kAll), Rows(kDistributionSystem, kPowerTable), Rows(kBody, kAll));

// Set 129, the panels' sub-type, has no choices.
constexpr auto kChoices = JoinChoiceSets(kAlignmentChoices);

constexpr RVParametricDefinition kBranchPanelDefinition = SymbolObjectDefinition("ElectricalDevices/BranchPanel");
constexpr RVParametricDefinition kSwitchBoardDefinition = SymbolObjectDefinition("ElectricalDevices/SwitchBoard");
constexpr RVParametricDefinition kDataPanelDefinition = SymbolObjectDefinition("ElectricalDevices/DataPanel");

// Each array keeps the rows whose mask contains the given table bit.
constexpr auto kPowerPanelParameters = ParametersOf<kRows, kPowerTable>();
constexpr auto kDataPanelParameters = ParametersOf<kRows, kDataTable>();

// Both power tables point at the same parameter array but at their own definitions. All pointers
// refer to namespace-scope constexpr objects, so the references the accessors return remain valid
// for the program's lifetime.
constexpr RVParametricTables kBranchPanelTables{&kBranchPanelDefinition, kPowerPanelParameters.data(), kChoices.data()};
constexpr RVParametricTables kSwitchBoardTables{&kSwitchBoardDefinition, kPowerPanelParameters.data(), kChoices.data()};
constexpr RVParametricTables kDataPanelTables{&kDataPanelDefinition, kDataPanelParameters.data(), kChoices.data()};

}  // namespace

const RVParametricTables& BranchPanelTables() { return kBranchPanelTables; }
const RVParametricTables& SwitchBoardTables() { return kSwitchBoardTables; }
const RVParametricTables& DataPanelTables() { return kDataPanelTables; }

}  // namespace Norvaskel
