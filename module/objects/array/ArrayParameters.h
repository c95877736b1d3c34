#pragma once
// The declaration tables of the array object ("RV_Array"), whose row order is
// the stored document's, and its universal name. Its parameters are named by
// the descriptors of model/array/ArrayParams.h.
#include "ParametricTables.h"

namespace Norvaskel {

const RVParametricTables& ArrayObjectTables();

namespace ArrayParam {
inline constexpr const char* kUniversalName = "RV_Array";
}  // namespace ArrayParam

}  // namespace Norvaskel
