/*
 * Builds the declaration tables of the five equipment types from one shared, ordered list of rows,
 * each tagged with a bit mask of the types it belongs to. Each type's parameter array is drawn
 * from that list by its own bit. The choice tables join the shape and alignment sets, with a
 * sub-type set added for fixtures and terminals. The accessors return references to these
 * constants, so the data each table points to lasts for the module's life.
 */
#include "objects/equipment/EquipmentParameters.h"

#include <array>
#include <cstddef>
#include <cstdint>

#include "HostStringTables.h"
#include "core/records/SharedParams.h"
#include "model/equipment/EquipmentParams.h"
#include "shared/ParameterRows.h"
#include "shared/ParameterTables.h"

namespace Norvaskel {
namespace {

namespace Type = RVParameterType;
using namespace ParameterTables::CommonParameter;
using ParameterTables::JoinChoiceSets;
using ParameterTables::JoinRows;
using ParameterTables::kAlignmentChoices;
using ParameterTables::kShapeChoices;
using ParameterTables::Parameter;
using ParameterTables::ParametersOf;
using ParameterTables::Rows;
using ParameterTables::SubTypeChoices;
using ParameterTables::SymbolObjectDefinition;

// The object types a parameter belongs to.
enum Types : uint32_t {
    // Each type has one bit, so a row's membership is an OR of these values; kAll is 1+2+4+8+16,
    // which covers every type.
    kDuctAccessory = 1,
    kPipeAccessory = 2,
    kMechanical = 4,
    kFixture = 8,
    kTerminal = 16,
    kAll = 31,
};

constexpr Parameter kAirFlowType{EquipmentParam::kAirFlowType, "Global", "param_AirFlowType", "", Type::kText};
constexpr Parameter kReloadConnectors{SharedParam::kReloadConnectors, "Global", "param_Reload", "0", Type::kBoolean};
constexpr Parameter kSymbolAndFlow[] = {
    {SharedParam::kSymbol, RVHostStrings::kObjectNames, "16", "", Type::kText},
    {SharedParam::kFlow, "Global", "param_Flow", "0", Type::kReal},
};
// The duct group row is a shown-text row under the param_DoNotChange key, and only mechanical
// equipment declares it.
constexpr Parameter kDuctGroup{EquipmentParam::kDuctGroupID, "Global", "param_DoNotChange", "", Type::kShownText};
// The flow arrows an air terminal draws.
constexpr Parameter kArrows[] = {
    {EquipmentParam::kArrowLeft, "Global", "param_Arrow_Left", "false", Type::kBoolean},
    {EquipmentParam::kArrowTop, "Global", "param_Arrow_Top", "false", Type::kBoolean},
    {EquipmentParam::kArrowBottom, "Global", "param_Arrow_Bottom", "false", Type::kBoolean},
    {EquipmentParam::kArrowRight, "Global", "param_Arrow_Right", "false", Type::kBoolean},
    {EquipmentParam::kArrowOffset, "Global", "param_Offset", "350", Type::kLength},
    {EquipmentParam::kArrowLength, "Global", "param_Length", "250", Type::kLength},
};

// With these masks a duct accessory has eleven rows: class, UID, name, description, symbol
// alignment, show connectors, reload connectors, the two symbol and flow rows, unassigned
// connectors and version. Mechanical equipment adds custom type and duct group, for 13 rows. A
// fixture adds its sub type and custom type, also 13. An air terminal adds its sub type, custom
// type, air flow type and the six arrow rows, for 20.
constexpr auto kRows = JoinRows(
    Rows(kClass, kAll), Rows(kUID, kAll), Rows(kName, kAll), Rows(kDescription, kAll), Rows(SubType("11"), kFixture),
    Rows(SubType("5"), kTerminal), Rows(kCustomType, kMechanical | kFixture | kTerminal), Rows(kAirFlowType, kTerminal),
    Rows(kSymbolAlignment, kAll), Rows(kShowConnectors, kAll), Rows(kReloadConnectors, kAll),
    Rows(kSymbolAndFlow, kAll), Rows(kDuctGroup, kMechanical), Rows(kUnassignedConnectors, kAll),
    Rows(kArrows, kTerminal), Rows(kVersion, kAll));

// The fixture and terminal sub-type choices are built from these keys, using the same string table
// names as their definitions below.
constexpr const char* kFixtureKinds[] = {
    "Type_Bath", "Type_Bidet",     "Type_Cistern", "Type_SanitaryFountain", "Type_Shower",
    "Type_Sink", "Type_ToiletPan", "Type_Urinal",  "Type_WCSeat",           "Type_WashHandBasin",
};
constexpr const char* kTerminalKinds[] = {"Type_Grille", "Type_Register", "Type_Diffuser", "Type_Louvre"};
constexpr auto kFixtureTypes = SubTypeChoices("Accessories/PlumbingFixture", kFixtureKinds);
constexpr auto kTerminalTypes = SubTypeChoices("DuctAirTerminal", kTerminalKinds);

// Duct accessories, pipe accessories and mechanical equipment share this plain choice table;
// fixtures and terminals put their sub-type set between the shape and alignment sets.
constexpr auto kPlainChoices = JoinChoiceSets(kShapeChoices, kAlignmentChoices);
constexpr auto kFixtureChoices = JoinChoiceSets(kShapeChoices, kFixtureTypes, kAlignmentChoices);
constexpr auto kTerminalChoices = JoinChoiceSets(kShapeChoices, kTerminalTypes, kAlignmentChoices);

constexpr RVParametricDefinition kDuctAccessoryDefinition = SymbolObjectDefinition("Accessories/DuctAccessory");
constexpr RVParametricDefinition kPipeAccessoryDefinition = SymbolObjectDefinition("Accessories/PipeAccessory");
constexpr RVParametricDefinition kMechanicalDefinition = SymbolObjectDefinition("Accessories/MechanicalEquipment");
constexpr RVParametricDefinition kFixtureDefinition = SymbolObjectDefinition("Accessories/PlumbingFixture");
constexpr RVParametricDefinition kTerminalDefinition = SymbolObjectDefinition("DuctAirTerminal");

// Each call selects rows from kRows by one type's bit; for example, only the terminal's array
// holds the air flow type and arrow rows.
constexpr auto kDuctAccessoryParameters = ParametersOf<kRows, kDuctAccessory>();
constexpr auto kPipeAccessoryParameters = ParametersOf<kRows, kPipeAccessory>();
constexpr auto kMechanicalParameters = ParametersOf<kRows, kMechanical>();
constexpr auto kFixtureParameters = ParametersOf<kRows, kFixture>();
constexpr auto kTerminalParameters = ParametersOf<kRows, kTerminal>();

constexpr RVParametricTables kDuctAccessoryTables{&kDuctAccessoryDefinition, kDuctAccessoryParameters.data(),
                                                  kPlainChoices.data()};
constexpr RVParametricTables kPipeAccessoryTables{&kPipeAccessoryDefinition, kPipeAccessoryParameters.data(),
                                                  kPlainChoices.data()};
constexpr RVParametricTables kMechanicalTables{&kMechanicalDefinition, kMechanicalParameters.data(),
                                               kPlainChoices.data()};
constexpr RVParametricTables kFixtureTables{&kFixtureDefinition, kFixtureParameters.data(), kFixtureChoices.data()};
constexpr RVParametricTables kTerminalTables{&kTerminalDefinition, kTerminalParameters.data(), kTerminalChoices.data()};

}  // namespace

const RVParametricTables& DuctAccessoryTables() { return kDuctAccessoryTables; }
const RVParametricTables& PipeAccessoryTables() { return kPipeAccessoryTables; }
const RVParametricTables& MechanicalEquipmentTables() { return kMechanicalTables; }
const RVParametricTables& PlumbingFixtureTables() { return kFixtureTables; }
const RVParametricTables& AirTerminalTables() { return kTerminalTables; }

}  // namespace Norvaskel
