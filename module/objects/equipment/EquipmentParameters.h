#pragma once
// The declaration tables of the five equipment object types: duct and pipe
// accessories, mechanical equipment, plumbing fixtures and air terminals.
#include "ParametricTables.h"

namespace Norvaskel {

const RVParametricTables& DuctAccessoryTables();
const RVParametricTables& PipeAccessoryTables();
const RVParametricTables& MechanicalEquipmentTables();
const RVParametricTables& PlumbingFixtureTables();
const RVParametricTables& AirTerminalTables();

}  // namespace Norvaskel
