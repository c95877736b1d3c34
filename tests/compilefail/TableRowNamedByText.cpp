// Built only by the test ParameterTableRowTakesItsNameFromADescriptor, which
// expects it to fail at the row: a parameter table row is made from the
// parameter's descriptor, and a name written as text does not compile.
#include "shared/ParameterRows.h"

constexpr Norvaskel::ParameterTables::Parameter kRow{"Width", "Global", "param_Width", "0", RVParameterType::kLength};
