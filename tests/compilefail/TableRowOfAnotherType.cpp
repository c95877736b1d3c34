// Built only by the test ParameterTableRowStoresItsDescriptorsType, which
// expects it to fail at the row: a row whose type code stores another value
// than its descriptor's (a text for a length) does not compile.
#include "core/records/SharedParams.h"
#include "shared/ParameterRows.h"

constexpr Norvaskel::ParameterTables::Parameter kRow{Norvaskel::SharedParam::kWidth, "Global", "param_Width", "0",
                                                     RVParameterType::kText};
