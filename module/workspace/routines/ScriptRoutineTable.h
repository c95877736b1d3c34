#pragma once
// The module's script routines: the rows the host lists under "Norvaskel",
// in their fixed order, ending with a row whose name is empty.
#include <cstdint>

#include "IVSFunctionsEventSink.h"
#include "TXString.h"

namespace Norvaskel {

constexpr int32_t kScriptRoutineCount = 19;

// The table with its closing row.
const RVScriptRoutineDefinition* GetScriptRoutineTable();
// The name of the row at that index; empty for an index outside the table,
// negative ones included.
TXString GetScriptRoutineName(int32_t index);

}  // namespace Norvaskel
